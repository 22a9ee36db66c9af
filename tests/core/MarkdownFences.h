// The ```kvs fences of a Markdown text: the scripts it shows, each with the
// line its fence opens on and the fence's own indentation taken off.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace kv::test {

struct MarkdownScript {
    int FenceLine = 0;
    std::vector<std::string> Lines;
};

inline std::vector<MarkdownScript> KvsFences(const std::string& markdown) {
    std::vector<MarkdownScript> scripts;
    std::istringstream in(markdown);
    std::string line;
    int number = 0;
    std::size_t indent = std::string::npos;   // npos: outside a kvs fence
    bool inOtherFence = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(' ');
        const std::string trimmed = start == std::string::npos ? "" : line.substr(start);
        if (indent != std::string::npos) {
            if (trimmed == "```") {
                indent = std::string::npos;
                continue;
            }
            scripts.back().Lines.push_back(line.substr(std::min(indent, line.size())));
        } else if (trimmed.starts_with("```")) {
            if (!inOtherFence && trimmed == "```kvs") {
                indent = start;
                scripts.push_back({number, {}});
            } else {
                inOtherFence = !inOtherFence;
            }
        }
    }
    return scripts;
}

}  // namespace kv::test
