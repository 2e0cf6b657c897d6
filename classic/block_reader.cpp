#include "block_reader.h"

namespace block_reading {

namespace {

std::size_t skipBlanks(std::string_view text, std::size_t i)
{
    while (i < text.size() && isBlankByte(text[i]))
        ++i;
    return i;
}

std::size_t skipName(std::string_view text, std::size_t i)
{
    while (i < text.size() && isIdentifierByte(text[i]))
        ++i;
    return i;
}

bool isBlankLine(std::string_view line)
{
    return skipBlanks(line, 0) == line.size();
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// rest of "#ifndef NAME": NAME alone, with prefix.
bool isGuardName(std::string_view rest, std::string_view prefix)
{
    return startsWith(rest, prefix) && skipName(rest, 0) == rest.size();
}

// rest of "#define NAME 1": NAME with prefix, blanks, "1".
bool isDefinedAsOne(std::string_view rest, std::string_view prefix)
{
    std::size_t end = skipName(rest, 0);
    std::size_t value = skipBlanks(rest, end);
    return startsWith(rest, prefix) && value > end && rest.substr(value) == "1";
}

// rest of "#ifdef NAME": another header's include guard, "_VL_H" or
// "_DM_BUFFER_H_", as glxext.h puts the SGIX entry points of SGI's media
// libraries under.
bool isOtherHeaderGuard(std::string_view rest)
{
    if (rest.size() < 3 || rest[0] != '_' || skipName(rest, 0) != rest.size())
        return false;
    std::string_view end = rest.substr(rest.size() - (rest.back() == '_' ? 3 : 2));
    return end == "_H" || end == "_H_";
}

}  // namespace

bool readDirective(std::string_view line, std::string_view& word, std::string_view& rest)
{
    std::size_t i = skipBlanks(line, 0);
    if (i < line.size() && line[i] == '#')
        i += 1;
    else if (line.substr(i, 2) == "%:")  // the digraph of "#"
        i += 2;
    else
        return false;
    std::size_t start = skipBlanks(line, i);
    std::size_t end = skipName(line, start);
    word = line.substr(start, end - start);
    std::size_t last = line.size();
    while (last > end && isBlankByte(line[last - 1]))
        --last;
    std::size_t first = skipBlanks(line, end);
    rest = first < last ? line.substr(first, last - first) : std::string_view();
    return true;
}

int conditionalStep(std::string_view word)
{
    if (word == "if" || word == "ifdef" || word == "ifndef")
        return 1;
    return word == "endif" ? -1 : 0;
}

}  // namespace block_reading

using namespace block_reading;

namespace {

constexpr std::string_view kOutside = " left out: it stands outside every block";

// "#ifndef GL_GLES_PROTOTYPES" / "#define GL_GLES_PROTOTYPES 1": the GL ES
// core headers' switch for their prototypes, not a block.
constexpr std::string_view kEsPrototypesSwitch = "GL_GLES_PROTOTYPES";
// egl.h's, "#ifndef EGL_EGL_PROTOTYPES" / "#define EGL_EGL_PROTOTYPES 1".
constexpr std::string_view kEglPrototypesSwitch = "EGL_EGL_PROTOTYPES";

}  // namespace

bool BlockReader::next(RawBlock& block)
{
    block.clear();
    blockDialect_ = nullptr;
    otherHeaderDepth_ = 0;
    int depth = 0;
    std::string_view line;
    while (lines_.next(line)) {
        std::string_view word, rest;
        bool isDirective = readDirective(line, word, rest);
        const Dialect* opens = blockStartOn(line, isDirective, word, rest);
        if (depth == 0 && opens != nullptr) {
            block.name = candidateName_;
            blockDialect_ = opens;
            if (dialect_ == nullptr)
                dialect_ = opens;
            depth = 1;
            splitter_.reset();
        } else if (depth == 0) {
            readOutside(line, isDirective);
        } else if (opens != nullptr) {
            warnings_.push_back(block.name + ": " + candidateName_ +
                                " left out: a block inside a block, whose entry points it takes");
        } else if (isDirective) {
            cutStatement(block, "a preprocessor line cuts its declaration");
            depth += conditionalStep(word);
            if (otherHeaderDepth_ > depth)
                otherHeaderDepth_ = 0;
            if (otherHeaderDepth_ == 0 && word == "ifdef" && isOtherHeaderGuard(rest)) {
                otherHeaderDepth_ = depth;
                otherHeader_.assign(rest.data(), rest.size());
            }
            if (depth == 0 && finish(block))
                return true;
        } else {
            splitter_.addLine(line, [&](std::string_view statement) { addStatement(block, statement); });
        }
    }
    if (ended_)
        return false;
    ended_ = true;
    if (depth > 0)
        cutStatement(block, "the text ends inside its declaration");
    else
        readOutside("#", true);
    if (std::size_t opened = lines_.unclosedCommentLine())
        warnings_.push_back("line " + std::to_string(opened) +
                            ": a comment opens here and never closes, so the text after it is not read");
    return depth > 0 && finish(block);
}

// Follows the "#ifndef" / "#define" pairs: the dialect of the block whose
// start line completes, or null.
const Dialect* BlockReader::blockStartOn(std::string_view line, bool isDirective, std::string_view word,
                                         std::string_view rest)
{
    if (!isDirective) {
        if (!isBlankLine(line))
            candidate_ = nullptr;
        return nullptr;
    }
    if (candidate_ != nullptr && word == "define" && isDefinedAsOne(rest, candidate_->blockPrefix)) {
        const Dialect* opens = candidate_;
        candidate_ = nullptr;
        return opens;
    }
    candidate_ = nullptr;
    if (word != "ifndef" || rest == kEsPrototypesSwitch || rest == kEglPrototypesSwitch)
        return nullptr;
    for (const Dialect* dialect : {&kGlDialect, &kWglDialect, &kEglDialect, &kGlxDialect})
        if (isGuardName(rest, dialect->blockPrefix)) {
            // Once the header is known to be GL ES, its GL_ blocks are.
            bool known = dialect_ != nullptr && dialect_->blockPrefix == dialect->blockPrefix;
            candidate_ = known ? dialect_ : dialect;
            candidateName_.assign(rest.data(), rest.size());
        }
    return nullptr;
}

// Whether the block just closed is one to take: one of the other prefix
// than the first block's is left out.
bool BlockReader::finish(RawBlock& block)
{
    if (blockDialect_ == dialect_)
        return true;
    warnings_.push_back(block.name + " left out: a " + std::string(blockKindOf(*blockDialect_)) +
                        " block in a header whose first block is " + std::string(blockKindOf(*dialect_)));
    block.clear();
    return false;
}

void BlockReader::readOutside(std::string_view line, bool isDirective)
{
    if (isDirective) {
        warnIfEntryPoint(splitter_.pending());
        splitter_.reset();
        return;
    }
    splitter_.addLine(line, [&](std::string_view statement) { warnIfEntryPoint(statement); });
}

// Warns about a prototype outside every block. Before the first block
// either dialect's may stand there.
void BlockReader::warnIfEntryPoint(std::string_view statement)
{
    if (isBlankLine(statement))
        return;
    for (const Dialect* dialect : {&kGlDialect, &kEsDialect, &kWglDialect, &kEglDialect, &kGlxDialect}) {
        if (dialect_ != nullptr && dialect->blockPrefix != dialect_->blockPrefix)
            continue;
        // Before the first block only the words of GL, GL ES and WGL are
        // looked for: a GLX prototype has no calling convention to tell it.
        if (dialect_ == nullptr && (dialect == &kEglDialect || dialect == &kGlxDialect))
            continue;
        outsideArena_.clear();
        Declaration declaration = readDeclaration(statement, *dialect, tokens_, outsideArena_);
        if (declaration.kind == DeclarationKind::Prototype && declaration.problem.size == 0) {
            warnings_.push_back(std::string(spanText(outsideArena_, declaration.name)).append(kOutside));
            return;
        }
    }
}

// The unfinished statement, when a directive or the end of the text comes:
// a declaration of an entry point goes to the block with the problem why.
void BlockReader::cutStatement(RawBlock& block, std::string_view why)
{
    std::string_view pending = splitter_.pending();
    if (!isBlankLine(pending)) {
        Declaration declaration = readEntry(block, pending);
        if (declaration.kind != DeclarationKind::Other) {
            declaration.problem = appendToArena(block.arena, why);
            (declaration.kind == DeclarationKind::Prototype ? block.prototypes : block.typedefs)
                .push_back(declaration);
        }
    }
    splitter_.reset();
}

void BlockReader::addStatement(RawBlock& block, std::string_view statement)
{
    Declaration declaration = readEntry(block, statement);
    if (declaration.kind == DeclarationKind::Prototype)
        block.prototypes.push_back(declaration);
    else if (declaration.kind == DeclarationKind::Typedef)
        block.typedefs.push_back(declaration);
}

// A statement of the block read in the block's dialect. Until a GL_ header
// has a prototype that reads right, each is read as GL and, failing that, as
// GL ES: the first that reads right in GL ES makes the header a GL ES one,
// the block being read included.
Declaration BlockReader::readEntry(RawBlock& block, std::string_view statement)
{
    std::size_t mark = block.arena.size();
    Declaration declaration = readDeclaration(statement, *blockDialect_, tokens_, block.arena);
    if (otherHeaderDepth_ != 0 && declaration.kind == DeclarationKind::Prototype && declaration.problem.size == 0)
        declaration.problem = appendToArena(block.arena, "it stands under #ifdef " + otherHeader_ +
                                                             ": its types come from a header the loader does not include");
    if (kindKnown_ || blockDialect_ != &kGlDialect || declaration.kind != DeclarationKind::Prototype)
        return declaration;
    if (declaration.problem.size == 0) {
        kindKnown_ = true;
        return declaration;
    }
    std::string glArena = block.arena.substr(mark);
    block.arena.resize(mark);
    Declaration es = readDeclaration(statement, kEsDialect, tokens_, block.arena);
    if (es.problem.size == 0) {
        // Only a header of GL_ blocks becomes a GL ES one: in a WGL header
        // the block stays one of the other prefix, which is left out.
        if (dialect_ == &kGlDialect) {
            kindKnown_ = true;
            dialect_ = &kEsDialect;
        }
        blockDialect_ = &kEsDialect;
        return es;
    }
    block.arena.resize(mark);
    block.arena += glArena;
    return declaration;
}
