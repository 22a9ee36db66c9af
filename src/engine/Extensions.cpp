/*
 * Keeps a pointer to the installed record, not a copy, so it must outlive its use.
 */
#include "engine/Extensions.h"

#include "engine/Errors.h"

namespace kv {

void InstallExtensions(const EngineExtensions& extensions) {
    detail::installedExtensions = &extensions;
}

void detail::NoExtensionsInstalled() { throw KvError("No language installed"); }

}  // namespace kv
