#pragma once
// The window signals: the only way game code opens or closes windows.
//
//   OpenWindowSignal               a request        -> the window service opens
//   OpenMultipleWindowsSignal      requests         -> opened one after another
//   CloseWindowSignal              a layer          -> the window service closes (All: every layer)
//   CloseMultipleWindowsSignal     layers           -> closed in order
//   HandleOpenWindowSignal         the window       <- a window has finished showing
//   HandleCloseWindowSignal        the window       <- a window has finished hiding
//   WindowServiceInitializedSignal                  <- the window service has booted
// The window given by the Handle signals is valid for the dispatch only.

#include <vector>

#include "WindowLayers/WindowLayers.h"
#include "WindowsPackage/api/OpenWindowRequest.h"
#include "inject/Signal.h"

namespace WindowsPackage {

class IBaseWindow;

class OpenWindowSignal : public engine::inject::Signal<OpenWindowRequestPtr> {};
class OpenMultipleWindowsSignal : public engine::inject::Signal<std::vector<OpenWindowRequestPtr>> {};
class CloseWindowSignal : public engine::inject::Signal<WindowLayers> {};
class CloseMultipleWindowsSignal : public engine::inject::Signal<std::vector<WindowLayers>> {};
class HandleOpenWindowSignal : public engine::inject::Signal<IBaseWindow*> {};
class HandleCloseWindowSignal : public engine::inject::Signal<IBaseWindow*> {};
class WindowServiceInitializedSignal : public engine::inject::Signal<> {};

}  // namespace WindowsPackage
