/*
 * Finds a header's kind by reading blocks until one settles it, and judges whether two such
 * findings fit together.
 */
#include "header_dialect.h"

#include <string>
#include <vector>

#include "block_reader.h"

HeaderDialect headerDialect(std::string_view text)
{
    std::vector<std::string> warnings;  // the conversion gives them
    BlockReader reader(text, warnings);
    RawBlock block;
    while (reader.next(block)) {
        // Only GL_ blocks may be GL's or GL ES's.
        if (reader.dialect()->blockPrefix != kGlDialect.blockPrefix || reader.kindKnown())
            return {reader.dialect(), true};
    }
    return {reader.dialect(), reader.dialect() != nullptr && reader.kindKnown()};
}

bool dialectsAgree(const HeaderDialect& a, const HeaderDialect& b)
{
    if (a.dialect == nullptr || b.dialect == nullptr || a.dialect == b.dialect)
        return true;
    // GL and GL ES share "GL_", so they clash only when both are sure; GL and WGL differ in prefix
    // and clash regardless.
    return a.dialect->blockPrefix == b.dialect->blockPrefix && !(a.sure && b.sure);
}
