// The string lists and the list-file reader: the input is read as a list file
// and as a sequence of list operations, and the lists must keep their rules.
#include "FuzzHost.h"
#include "engine/ScriptList.h"
#include "functions/ListFile.h"

namespace {

using kv::fuzz::Broken;

void CheckOrder(const kv::ScriptList& list) {
    const std::vector<std::string> items = list.Items();
    if (static_cast<std::int32_t>(items.size()) != list.Count()) Broken("count out of step");
    for (std::size_t k = 0; k < items.size(); ++k)
        if (list.Item(static_cast<std::int32_t>(k)) != items[k]) Broken("item by position differs");
    if (!list.Sorted()) return;
    for (std::size_t k = 1; k < items.size(); ++k)
        if (kv::TheHost().CompareTextIgnoringCase(items[k - 1], items[k]) >= 0)
            Broken("sorted list out of order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    fuzz::FreshEngine();
    const std::string input = fuzz::InputText(data, size, 1 << 16);

    // Written and read again, a file's lines come back as they were read.
    const std::vector<std::string> lines = ParseListFile(input);
    if (ParseListFile(FormatListFile(lines)) != lines) Broken("list file does not round-trip");
    ScriptList loaded(true);
    loaded.AddAll(std::vector<std::string>(lines));
    CheckOrder(loaded);

    // Each byte an operation, its text the next few bytes.
    for (bool sorted : {false, true}) {
        ScriptList list(sorted);
        for (std::size_t at = 0; at < input.size(); at += 3) {
            const unsigned char op = static_cast<unsigned char>(input[at]);
            const std::string text = input.substr(at + 1, 2);
            const std::int32_t index = list.Count() == 0 ? 0 : op % (list.Count() + 1);
            try {
                switch (op % 5) {
                    case 0: case 1: list.Add(text); break;
                    case 2: list.Insert(index, text); break;
                    case 3: list.Put(index, text); break;
                    case 4: list.Delete(index); break;
                }
            } catch (const ListError&) {
                // Refused operations change nothing; the checks below see to that.
            }
        }
        CheckOrder(list);
    }
    return 0;
}
