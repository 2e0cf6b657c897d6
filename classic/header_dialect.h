#pragma once

#include <string_view>

#include "dialect.h"

// What kind of header a text is, as far as the block reader can tell
// without reading it all: the dialect of its first block (null when it has
// none), and whether that is sure. A WGL header is sure at its first block,
// a GL_ one at its first prototype that reads right (which tells GL from GL
// ES); until then it may be either.
struct HeaderDialect {
    const Dialect* dialect = nullptr;
    bool sure = false;
};

HeaderDialect headerDialect(std::string_view text);

// Whether the blocks of two headers can go into one classic text: of one
// dialect, one of them without blocks, or GL_ ones of which one is not sure.
bool dialectsAgree(const HeaderDialect& a, const HeaderDialect& b);
