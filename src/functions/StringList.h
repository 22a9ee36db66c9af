// One of the script's four string lists.
#pragma once

#include <string>
#include <vector>

namespace kv {

struct StringList {
    std::vector<std::string> Items;
    bool Sorted = false;
};

}  // namespace kv
