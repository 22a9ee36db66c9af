// SYSINFO, VOLINFO, MCI, RETCODE.
#include "engine/Errors.h"
#include "engine/Readers.h"
#include "engine/Utilities.h"
#include "functions/Arguments.h"
#include "functions/FunctionHandlers.h"
#include "functions/FunctionWords.h"
#include "support/Product.h"

namespace kv {

namespace {

using FunctionWords::SysInfoWord;

// Two bytes of a 16-bit word as "first.second", in decimal.
std::string ByteVersion(unsigned first, unsigned second) {
    // The masks let callers pass a shifted version number with higher bits still in it.
    return std::to_string(first & 0xFFu) + "." + std::to_string(second & 0xFFu);
}

// Whole kilobytes, rounded down: 1535 bytes give 1.
std::string Kilobytes(std::uint64_t bytes) { return std::to_string(bytes / 1024); }

// One VOLINFO field of the volume at root; OkFlag tells whether a query worked.
std::string VolumeField(char letter, const std::string& root) {
    Host& host = TheHost();
    EngineState& engine = Engine();
    switch (letter) {
        case 'F':
        case 'S': {
            const std::optional<VolumeSpace> space = host.QueryVolumeSpace(root);
            engine.OkFlag = space.has_value();
            // Must return before the sizes are used, as there is no record to read from.
            if (!space) return {};
            const std::uint64_t clusters = letter == 'F' ? space->FreeClusters : space->TotalClusters;
            // The cluster count is widened to 64 bits first, so the product is not cut at 4 GB.
            // With 1000 clusters of 8 sectors of 512 bytes it is 4096000 bytes, written as 4000.
            return Kilobytes(clusters * space->SectorsPerCluster * space->BytesPerSector);
        }
        case 'N': {
            const std::optional<std::string> label = host.VolumeLabel(root);
            engine.OkFlag = label.has_value();
            return label.value_or(std::string());
        }
        case 'T':
            // The drive type leaves OkFlag as it was, even when the type is unknown and the field
            // comes back empty.
            switch (host.QueryDriveType(root)) {
                case DriveType::Removable: return "Removable";
                case DriveType::Fixed: return "Fixed";
                case DriveType::Network: return "Network";
                case DriveType::CdRom: return "CD-ROM";
                case DriveType::RamDisk: return "RAM";
                case DriveType::Unknown: break;
            }
            return {};
        // An unknown letter gives an empty field and changes neither OkFlag nor ErrorCode.
        default: return {};
    }
}

}  // namespace

void SysInfoFunction(StatementContext& ctx, std::string& result) {
    const std::optional<SysInfoWord> word = FunctionWords::SysInfo.Select(NextArgument(ctx));
    // An empty optional equals no keyword, so an unknown word passes both tests here and reaches
    // the query below.
    if (word == SysInfoWord::Win32) {
        result = "1";
        return;
    }
    if (word == SysInfoWord::KvVer) {
        result = ProductVersion;
        return;
    }
    // Queried even for an unknown keyword, before the error is set.
    const SystemInfo info = TheHost().QuerySystemInfo();
    // Has to come before the switch, which dereferences the optional.
    if (!word) {
        Engine().ErrorCode = Err::InvalidArgument;
        return;
    }
    switch (*word) {
        case SysInfoWord::DosVer:
            // The DOS version sits in the upper half with its major number in the top byte, the
            // Windows version in the lower half with its major number in the lowest byte.
            // 0x07000A04 gives 7.0 here and 4.10 for WinVer.
            result = ByteVersion(info.Version >> 24, info.Version >> 16);
            break;
        case SysInfoWord::WinVer: result = ByteVersion(info.Version, info.Version >> 8); break;
        case SysInfoWord::ScreenWidth: result = NumberToText(info.ScreenWidth); break;
        case SysInfoWord::ScreenHeight: result = NumberToText(info.ScreenHeight); break;
        case SysInfoWord::PixPerIn: result = NumberToText(info.PixelsPerInch); break;
        case SysInfoWord::TotMem: result = Kilobytes(info.TotalMemory); break;
        case SysInfoWord::FreeMem: result = Kilobytes(info.AvailableMemory); break;
        case SysInfoWord::MemLoad: result = std::to_string(info.MemoryLoad); break;
        // Both were answered before the query and do not get here.
        case SysInfoWord::Win32:
        case SysInfoWord::KvVer: break;
    }
}

void VolInfoFunction(StatementContext& ctx, std::string& result) {
    std::string drive = UpperAscii(NextArgument(ctx));
    if (drive.empty()) drive = TheHost().CurrentDirectory();
    // Only the first character counts, so "c:", "C" and a full path on that drive all lead to the
    // same root. The current directory stands in for an empty argument.
    const std::string root = (drive.empty() ? std::string() : drive.substr(0, 1)) + ":\\";
    const std::string letters = UpperAscii(ArgumentOrDefault(ctx, "N"));
    // One field for each letter, in the order given and repeated if a letter is: "NF" gives the
    // label, a separator, then the free kilobytes. Each N, F or S sets OkFlag anew, so the script
    // sees the outcome of the last of them.
    for (std::size_t k = 0; k < letters.size(); ++k) {
        if (k > 0) result += Engine().FieldSeparator;
        result += VolumeField(letters[k], root);
    }
}

void MciFunction(StatementContext& ctx, std::string& result) {
    const std::string command = NextArgument(ctx);
    if (command.empty()) {
        Engine().ErrorCode = Err::MissingArgument;
        return;
    }
    const MciReply reply = TheHost().SendMciCommand(command);
    Engine().OkFlag = reply.Ok;
    // Stored even when the command failed: the reply then carries the error text, which the script
    // can show while OkFlag is false.
    result = TextUpToNul(reply.Text);
}

void RetCodeFunction(StatementContext& ctx, std::string& result) {
    // The value is dropped, but reading the argument carries out the calls inside it, and that has
    // to happen before the exit code is taken.
    NextArgument(ctx);
    result = NumberToText(Engine().LastExitCode);
}

}  // namespace kv
