// The whole language: the engine with the command words, the @functions and the
// script dialog of the layers above it. Programs and tests call this once
// before the first run.
#pragma once

namespace kv {

void InstallLanguage();

}  // namespace kv
