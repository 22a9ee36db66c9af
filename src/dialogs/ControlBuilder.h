// Building the script dialog's controls from the control texts of DIALOG CREATE (KIND(fields)).
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// Builds what one control text describes; false only when its kind
// word is not recognised.
bool BuildControl(const std::string& parameter);

// The default height of single-line controls: a sixth of the screen's pixels
// per inch, plus 2.
std::int32_t TextRowHeight();

// Reads a control text's fields one at a time, at each ";".
class FieldReader {
public:
    explicit FieldReader(std::string fieldText) : rest_(std::move(fieldText)) {}
    // The text up to the next ";"; empty once the fields are used up.
    std::string NextField();
    // The next field as an integer, or the default when it is empty or not one.
    std::int32_t NumberField(std::int32_t defaultValue);

private:
    std::string rest_;
};

}  // namespace kv
