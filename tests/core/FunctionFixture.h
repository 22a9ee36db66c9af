// Evaluates a parameter text through the real reader, as a command would see
// it, and keeps what the evaluation reported.
#pragma once

#include <initializer_list>
#include <string>

#include "EngineFixture.h"
#include "engine/Errors.h"

namespace kv {

struct Evaluation {
    std::string Value;
    std::int32_t Code;
    bool Ok;
};

// A call text and what its evaluation must give.
struct FunctionCase {
    std::string Text;
    std::string Value;
    bool Ok = true;
    std::int32_t Code = 0;
};

class FunctionTest : public EngineTest {
protected:
    // The first parameter of the text, evaluated from a clean error code and
    // a true OkFlag.
    Evaluation Eval(const std::string& text) {
        Engine().ErrorCode = Err::None;
        Engine().OkFlag = true;
        StatementContext ctx = ContextAt(text);
        std::string value = NextParameter(ctx);
        return {std::move(value), Engine().ErrorCode, Engine().OkFlag};
    }

    void CheckAll(std::initializer_list<FunctionCase> cases) {
        for (const FunctionCase& c : cases) {
            const Evaluation e = Eval(c.Text);
            EXPECT_EQ(e.Value, c.Value) << c.Text;
            EXPECT_EQ(e.Ok, c.Ok) << c.Text;
            EXPECT_EQ(e.Code, c.Code) << c.Text;
        }
    }
};

}  // namespace kv
