// The host's contracts, checked against every host: the fake one natively and
// Win32Host under Wine, so that the two cannot drift apart. Each test binary
// supplies the world: the host, and the few things a test cannot arrange
// through Host itself.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/Host.h"

namespace kv::contract {

class HostWorld {
public:
    virtual ~HostWorld() = default;

    virtual Host& Subject() = 0;
    // An existing, empty folder (a full path) for the test's files.
    virtual std::string Folder() = 0;
    // A drive letter that names no drive.
    virtual char MissingDrive() = 0;
    // Sets the process's variable, or removes it for nothing.
    virtual void SetEnvironment(const std::string& name,
                                const std::optional<std::string>& value) = 0;
    // A key path under the current user that does not exist yet.
    virtual std::string ScratchKey() = 0;
    // A top-level window of WindowClass() with that title and rectangle,
    // there until the world goes away.
    virtual void OpenWindow(const std::string& title, const WindowRect& rect) = 0;
    virtual std::string WindowClass() = 0;
    // Gives an existing file the system's read-only attribute.
    virtual void MarkReadOnly(const std::string& file) = 0;
};

// Defined by each test binary for its host.
std::unique_ptr<HostWorld> MakeHostWorld();

}  // namespace kv::contract
