// Building the script dialog's controls from the control texts of DIALOG CREATE (KIND(fields)).
#pragma once

#include <cstdint>
#include <string>

namespace kv {

// Builds what one control text describes; false only when its kind
// word is not recognised.
bool BuildControl(const std::string& parameter);

// A window at left, top of that width and height has its right and bottom
// edges within 32-bit coordinates, as every window's must.
bool RectangleFits(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);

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
