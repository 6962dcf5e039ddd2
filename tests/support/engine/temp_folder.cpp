/*
 * Makes a uniquely named folder and deletes it with its contents unless the test failed.
 */
#include "support/engine/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace testing_support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "pellamora-test-XXXXXX") {
    // mkdtemp fills in the six X in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    if (testing::Test::HasFailure()) {
        std::printf("Kept %s\n", path_.c_str());
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
