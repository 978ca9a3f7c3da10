#pragma once
// The four signals of an installer context (one shared instance each per
// context): progress of the boot sequence and its start.

#include "inject/Signal.h"

namespace Core::Installers {

// Number of boot commands, once, when the context is launched.
class PreInstallersSignal : public engine::inject::Signal<int> {};
// The cursor before each logging step.
class NextInstallerCommandSignal : public engine::inject::Signal<int> {};
// Every boot command of the context has finished.
class PostInstallersSignal : public engine::inject::Signal<> {};
// Starts the boot sequence.
class StartContextSignal : public engine::inject::Signal<> {};

}  // namespace Core::Installers
