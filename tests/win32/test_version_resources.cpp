// The programs' version resources and the installer's name and version all
// come from the product's identity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Product.h"
#include "win32/host/WinApi.h"

namespace kv {
namespace {

// A string of the file's first language, under the code page it names.
std::string VersionString(const std::vector<char>& data, const char* name) {
    WORD* translation = nullptr;
    UINT size = 0;
    if (!::VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                          &size) ||
        size < 2 * sizeof(WORD))
        return {};
    char block[64];
    wsprintfA(block, "\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
    void* value = nullptr;
    std::string path = block + std::string(name);
    if (!::VerQueryValueA(data.data(), path.c_str(), &value, &size) || size == 0) return {};
    return static_cast<const char*>(value);
}

struct ShippedFile {
    std::string path;  // from the tests' folder, the programs' own
    std::string originalName;
};
void PrintTo(const ShippedFile& c, std::ostream* os) { *os << c.path; }

class VersionResourceTest : public ::testing::TestWithParam<ShippedFile> {};

TEST_P(VersionResourceTest, CarriesTheProductsVersion) {
    const ShippedFile& file = GetParam();
    DWORD ignored = 0;
    DWORD size = ::GetFileVersionInfoSizeA(file.path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource in " << file.path;
    std::vector<char> data(size);
    ASSERT_TRUE(::GetFileVersionInfoA(file.path.c_str(), 0, size, data.data()));
    EXPECT_EQ(VersionString(data, "ProductVersion"), ProductVersion);
    EXPECT_EQ(VersionString(data, "ProductName"), ProductName);
    EXPECT_EQ(VersionString(data, "CompanyName"), ProductPublisher);
    EXPECT_EQ(VersionString(data, "LegalCopyright"), ProductCopyright);
    if (!file.originalName.empty()) {
        EXPECT_EQ(VersionString(data, "OriginalFilename"), file.originalName);
    }

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    ASSERT_TRUE(::VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    // "2.00" is 2.0.0.0 in the numbers Explorer shows.
    std::string numbers = std::to_string(HIWORD(fixed->dwProductVersionMS)) + "." +
                          (LOWORD(fixed->dwProductVersionMS) < 10 ? "0" : "") +
                          std::to_string(LOWORD(fixed->dwProductVersionMS));
    EXPECT_EQ(numbers, ProductVersion);
}

INSTANTIATE_TEST_SUITE_P(
    Files, VersionResourceTest,
    ::testing::Values(ShippedFile{"Kestovane.exe", "Kestovane.exe"}, ShippedFile{"KVRUN.EXE", "KVRUN.EXE"},
                      ShippedFile{"KVMAKE.EXE", "KVMAKE.EXE"},
                      ShippedFile{"kvpath.exe", "kvpath.exe"},
                      // The installer is named after the version it carries.
                      ShippedFile{"..\\..\\dist\\" + ProductName + "-" + ProductVersion + "-setup.exe", ""}));

}  // namespace
}  // namespace kv
