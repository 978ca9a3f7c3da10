#pragma once
// tinygltf's declarations; its code is Debian's shared library.

#include <tiny_gltf.h>
