#pragma once
// Runs a test program in the locale its environment names, as the program's
// start does (QCoreApplication calls setlocale(LC_ALL, "")), when
// TS_TEST_LOCALE names the locale expected. ctest runs the tests of protocol
// text once more so in tr_TR, where the C library's tolower('I') is 'I'
// (ts_add_locale_run). A locale that cannot be had fails the run: in "C" it
// would pass and show nothing.

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace tstest {

class LocaleFromEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const char* wanted = std::getenv("TS_TEST_LOCALE");
        if (wanted == nullptr)
            return;
        const char* set = std::setlocale(LC_ALL, "");
        ASSERT_NE(set, nullptr) << "the locale " << wanted << " is not available (LOCPATH?)";
        ASSERT_EQ(std::string(set), wanted);
        if (std::string(wanted).rfind("tr_", 0) == 0) {
            ASSERT_EQ(std::tolower('I'), 'I') << "not the Turkish case mapping the run is for";
        }
    }
};

inline ::testing::Environment* const kLocaleFromEnvironment =
    ::testing::AddGlobalTestEnvironment(new LocaleFromEnvironment);

} // namespace tstest
