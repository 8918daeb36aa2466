#pragma once
#include <string>

#include "engine/nrbf/Document.h"

namespace engine::nrbf {

// The records of a document as an indented tree, one record, member or element per line:
//   #1 SystemClassWithMembersAndTypes System.Int32
//     m_value: Int32 = 42
// Records written in place appear under the member that holds them; references read
// "-> #id"; runs of nulls read "[i..j] = null x n".
std::string DumpDocument(const Document& doc);

// Formats a primitive value the way the dump prints it ("42", "true", "1.5").
std::string FormatPrimitive(const Document& doc, const Value& value);

}  // namespace engine::nrbf
