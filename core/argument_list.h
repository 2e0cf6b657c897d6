#pragma once

#include <string>
#include <string_view>

// True for the 63 bytes A-Z, a-z, 0-9 and '_', whatever the locale.
bool isIdentifierChar(unsigned char c);

// Reduces a typedef's parameter list, "(GLenum target, const GLfloat *v)", to
// the argument list of the forwarding call, "(target, v)": the last identifier
// of each comma-separated segment, a lone "void" dropped.
std::string argumentList(std::string_view parameterText);

// The same list appended to out, for writing straight into the generated text.
void appendArgumentList(std::string& out, std::string_view parameterText);
