/*
 * Claims a fresh folder with mkdtemp and removes it without throwing, since an exception leaving a
 * destructor would end the program.
 */
#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace mirufo::test {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "mirufo-test-XXXXXX";
    // mkdtemp writes the unique ending over the X's in place, so `name` is the real path only
    // after this call.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace mirufo::test
