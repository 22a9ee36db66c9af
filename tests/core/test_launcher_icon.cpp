// The icon of a built executable from the icon files current tools make:
// PNG images decoded as ImageMagick decodes them, icon files of several
// sizes, depths and PNG images turned into the launcher's 32 x 32,
// 16-colour image with its mask; the fixtures are made by
// tests/images/make_images.sh with ImageMagick and icoutils.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "ide/BuiltExecutable.h"
#include "ide/LauncherIcon.h"
#include "ide/PngImage.h"

namespace kv {
namespace {

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(KV_TEST_IMAGES_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The palette index of the pixel (x, y from the top) of an icon file of the
// launcher's form, or -1 where its mask hides it.
int LauncherPixel(const std::string& file, int x, int y) {
    constexpr std::size_t colours = 22 + 40 + 64, mask = colours + 512;
    const int row = 31 - y;
    if (static_cast<unsigned char>(file[mask + row * 4 + x / 8]) >> (7 - x % 8) & 1) return -1;
    const auto pair = static_cast<unsigned char>(file[colours + row * 16 + x / 2]);
    return x % 2 == 0 ? pair >> 4 : pair & 15;
}

class PngDecodingTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PngDecodingTest, GivesThePixelsImageMagickReads) {
    const std::string name = GetParam();
    std::optional<RgbaImage> image = DecodePng(Fixture("png/" + name + ".png"));
    ASSERT_TRUE(image);
    const std::string expected = Fixture("png/" + name + ".rgba");
    ASSERT_EQ(image->Width, 37);
    ASSERT_EQ(image->Height, 23);
    ASSERT_EQ(expected.size(), image->Pixels.size() * 4);
    for (std::size_t n = 0; n < image->Pixels.size(); ++n) {
        const Rgba& pixel = image->Pixels[n];
        const int channels[] = {pixel.R, pixel.G, pixel.B, pixel.A};
        for (int c = 0; c < 4; ++c) {
            // 16-bit samples: the high byte here, rounded there.
            const int wanted = static_cast<unsigned char>(expected[4 * n + c]);
            ASSERT_LE(std::abs(channels[c] - wanted), 1)
                << "pixel " << n % 37 << "," << n / 37 << " channel " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryColourType, PngDecodingTest,
                         ::testing::Values("rgba8", "rgba16", "rgb8", "grey8", "grey4", "grey1",
                                           "palette", "palette_alpha", "grey_alpha", "interlaced"),
                         [](const auto& info) { return std::string(info.param); });

TEST(PngDecodingTest, RefusesWhatIsDamaged) {
    const std::string good = Fixture("png/rgba8.png");
    ASSERT_TRUE(DecodePng(good));
    const auto changed = [&](std::size_t at, char byte) {
        std::string bytes = good;
        bytes[at] = byte;
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::size_t data = good.find("IDAT") + 8;
    for (const Case& c : {Case{"empty", ""}, Case{"signature only", good.substr(0, 8)},
                          Case{"cut in its data", good.substr(0, data)},
                          Case{"without its end", good.substr(0, good.size() - 12)},
                          Case{"a data byte changed", changed(data, static_cast<char>(good[data] ^ 1))},
                          Case{"not a PNG", changed(1, 'Q')}}) {
        EXPECT_FALSE(DecodePng(c.bytes)) << c.what;
    }
}

struct IconCase {
    const char* file;
    std::function<int(int x, int y)> expected;   // palette index, -1 for hidden
    friend void PrintTo(const IconCase& c, std::ostream* out) { *out << c.file; }
};

class LauncherIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(LauncherIconTest, TakesTheNearestSizeInTheNearestStandardColours) {
    std::optional<std::string> icon = LauncherIconFileFrom(Fixture(GetParam().file));
    ASSERT_TRUE(icon);
    ASSERT_TRUE(IsLauncherIconFile(*icon));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(LauncherPixel(*icon, x, y), GetParam().expected(x, y))
                << GetParam().file << " at " << x << "," << y;
}

constexpr int Red = 9, Blue = 12, Magenta = 13, White = 15, Hidden = -1;

INSTANTIATE_TEST_SUITE_P(
    CurrentForms, LauncherIconTest,
    ::testing::Values(
        // Four sizes: the 32 x 32 one, left half red, right half transparent.
        IconCase{"sizes.ico", [](int x, int) { return x < 16 ? Red : Hidden; }},
        // 48 x 48 in 256 colours, dark blue: scaled down to the nearest blue.
        IconCase{"palette.ico", [](int, int) { return Blue; }},
        // A PNG image alone, 256 x 256: top half blue, bottom half white.
        IconCase{"large.ico", [](int, int y) { return y < 16 ? Blue : White; }},
        // 16 x 16 alone, scaled up.
        IconCase{"small.ico", [](int x, int) { return x < 16 ? Magenta : Hidden; }}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(LauncherIconFormTest, KeepsAnIconOfTheOneFormAndRefusesWhatIsNoIcon) {
    // The one form is taken as it is, palette and all.
    std::string oneForm = *LauncherIconFileFrom(Fixture("sizes.ico"));
    oneForm[22 + 40] = '\x7F';   // a palette byte no conversion writes
    EXPECT_EQ(LauncherIconFileFrom(oneForm), oneForm);

    const std::string sizes = Fixture("sizes.ico");
    std::string pointsOutside = sizes;
    for (std::size_t entry = 0; entry < 4; ++entry) pointsOutside[6 + entry * 16 + 15] = '\x7F';
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c : {Case{"empty", ""}, Case{"text", "INFO not an icon\r\n"},
                          Case{"a PNG file", Fixture("png/rgba8.png")},
                          Case{"a cursor file", std::string("\0\0\2\0", 4) + sizes.substr(4)},
                          Case{"images outside the file", pointsOutside},
                          Case{"cut after its directory", sizes.substr(0, 6 + 4 * 16)}}) {
        EXPECT_FALSE(LauncherIconFileFrom(c.bytes)) << c.what;
    }
}

TEST(LauncherIconFormTest, TheLaunchersOwnIconAsAFileOfItsForm) {
    std::string launcher(LauncherSize, '\0');
    // An image of the launcher's form, as the launcher holds one.
    const std::string image = LauncherIconFileFrom(Fixture("small.ico"))->substr(22);
    launcher.replace(LauncherIconOffset, IconImageSize, image);
    const std::string file = LauncherOwnIconFile(launcher);
    EXPECT_TRUE(IsLauncherIconFile(file));
    EXPECT_EQ(file.substr(IconFileSize - IconImageSize), image);
}

}  // namespace
}  // namespace kv
