// The fake host as the subject of the host-contract tests.
#include "FakeHost.h"
#include "HostContract.h"
#include "support/Text.h"

namespace kv::contract {

namespace {

class FakeHostWorld final : public HostWorld {
public:
    // The contract's folder must be listed before any file or folder can be made in it. The "."
    // and ".." entries are off by default and are switched on here.
    FakeHostWorld() {
        host_.directories.push_back(folder_);
        host_.listsOwnEntries = true;
    }

    Host& Subject() override { return host_; }
    std::string Folder() override { return folder_; }
    char MissingDrive() override { return 'Q'; }
    void SetEnvironment(const std::string& name,
                        const std::optional<std::string>& value) override {
        if (value)
            host_.environment[UpperAscii(name)] = *value;
        else
            host_.environment.erase(UpperAscii(name));
    }
    std::string ScratchKey() override { return "Software\\KvContract"; }
    void OpenWindow(const std::string& title, const WindowRect& rect) override {
        host_.windows.push_back({title, WindowClass(), rect});
    }
    std::string WindowClass() override { return "TKvContractWindow"; }
    void MarkReadOnly(const std::string& file) override {
        if (FakeHost::FakeFile* entry = host_.FindFile(file)) entry->Attributes |= FileAttribute::ReadOnly;
    }

private:
    FakeHost host_;
    const std::string folder_ = "C:\\Contract";
};

}  // namespace

std::unique_ptr<HostWorld> MakeHostWorld() { return std::make_unique<FakeHostWorld>(); }

}  // namespace kv::contract
