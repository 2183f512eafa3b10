#pragma once

// Pixel pictures in tests are written one row a line; this joins the rows
// into the text the pictures are compared as.

#include <initializer_list>
#include <string>

namespace testsupport {

// Rows of art joined by LF.
inline std::string Rows(std::initializer_list<const char*> rows)
{
    std::string art;
    for (const char* row : rows) {
        if (!art.empty())
            art += '\n';
        art += row;
    }
    return art;
}

} // namespace testsupport
