#pragma once
// OpenGL 3.3 core declarations. Mesa's libGL exports every entry point, so the
// prototypes are used directly rather than loaded one by one.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
