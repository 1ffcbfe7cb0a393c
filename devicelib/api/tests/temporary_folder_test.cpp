// The tests' private data folder leaves nothing in the system's temporary
// folder: this program runs itself again as a child whose test makes the
// folder and fails, then looks whether the folder outlived the child.

#include "ApiTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Set only in the child: the file it writes its data folder's path to.
constexpr const char* kReportVariable = "TESSARO_TEMPORARY_FOLDER_REPORT";

TEST(TemporaryDataFolder, ChildMakesItAndFails)
{
    const char* report = std::getenv(kReportVariable);
    if (report == nullptr)
        GTEST_SKIP() << "runs as the child of RemovedWhenTheProgramEndsAfterAFailure";
    const std::string folder = apitest::UseTemporaryDataFolder();
    std::ofstream(report) << folder;
    std::ofstream(folder + "/inside.txt") << "a file the test made";
    ADD_FAILURE() << "fails on purpose: the folder must go all the same";
}

TEST(TemporaryDataFolder, RemovedWhenTheProgramEndsAfterAFailure)
{
    const std::string own = apitest::UseTemporaryDataFolder();
    ASSERT_FALSE(own.empty());
    // The child's temporary folder and its report live inside this process's
    // own folder, which goes when this program ends.
    const std::string scratch = own + "/child-tmp";
    const std::string report = own + "/child-folder.txt";
    ASSERT_TRUE(fs::create_directory(scratch));

    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = '\0';
    const std::string command = std::string("TMPDIR='") + scratch + "' " + kReportVariable + "='" + report + "' '"
        + self + "' --gtest_filter=TemporaryDataFolder.ChildMakesItAndFails >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0) << "the child's test failed";

    std::string childFolder;
    std::ifstream(report) >> childFolder;
    ASSERT_FALSE(childFolder.empty()) << "the child made no folder";
    const bool left = fs::exists(childFolder);
    EXPECT_FALSE(left) << childFolder << " outlived the program that made it";
    EXPECT_EQ(fs::path(childFolder).parent_path(), fs::path(scratch)) << "made in $TMPDIR";
    EXPECT_EQ(fs::path(childFolder).filename().string().rfind("tessaro-api-test-", 0), 0u);
    if (left) {
        std::error_code ignored;
        fs::remove_all(childFolder, ignored);
    }
}

}  // namespace
