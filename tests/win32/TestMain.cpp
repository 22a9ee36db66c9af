// The Windows tests' main. Under ctest their whole log reaches the console
// only at the end of a run of minutes; this log is short enough to stream
// (make test runs ctest verbosely): a line for each finished suite, a failing
// test in full, and GoogleTest's own count at the end. KV_FULL_TEST_LOG=1
// keeps GoogleTest's line for every test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

class SuiteLog : public ::testing::EmptyTestEventListener {
public:
    explicit SuiteLog(::testing::TestEventListener* full) : full_(full) {}

    void OnTestIterationStart(const ::testing::UnitTest& tests, int iteration) override {
        full_->OnTestIterationStart(tests, iteration);
    }
    void OnTestStart(const ::testing::TestInfo&) override { named_ = false; }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.type() == ::testing::TestPartResult::kSuccess) return;
        if (!named_) {
            const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
            if (test) std::printf("[ RUN      ] %s.%s\n", test->test_suite_name(), test->name());
            named_ = true;
        }
        full_->OnTestPartResult(result);
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (named_) full_->OnTestEnd(test);
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override {
        std::printf("[----------] %d tests from %s (%lld ms total)", suite.test_to_run_count(),
                    suite.name(), static_cast<long long>(suite.elapsed_time()));
        if (suite.failed_test_count() > 0) std::printf(", %d failed", suite.failed_test_count());
        std::printf("\n");
        std::fflush(stdout);
    }
    void OnTestIterationEnd(const ::testing::UnitTest& tests, int iteration) override {
        full_->OnTestIterationEnd(tests, iteration);
    }

private:
    std::unique_ptr<::testing::TestEventListener> full_;
    bool named_ = false;   // the running test's name is printed, before its first failure
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* full = std::getenv("KV_FULL_TEST_LOG");
    if (!full || std::string_view(full) != "1") {
        ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
        listeners.Append(new SuiteLog(listeners.Release(listeners.default_result_printer())));
    }
    return RUN_ALL_TESTS();
}
