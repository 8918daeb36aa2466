// nrbfdump: prints an MS-NRBF stream (a save entry or a data blob) as an indented tree of its
// records, and can write the stream back out from its decoded form.
//
//   nrbfdump [--base64] FILE [--reencode OUT]
//
// FILE "-" reads standard input. With --base64 the input is Base64 text, as the save entries
// hold it, and OUT is written as Base64 as well. Exit status: 0 done, 1 a bad stream, 2 a bad
// command line or a file that cannot be read or written.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/BoundedFile.h"
#include "engine/Error.h"
#include "engine/nrbf/Document.h"
#include "engine/nrbf/Dump.h"

namespace {

int Usage() {
    std::cerr << "usage: nrbfdump [--base64] FILE [--reencode OUT]\n";
    return 2;
}

// Larger than any save entry or data blob; the bound keeps a wrong input from filling memory.
constexpr std::size_t kMaxInputBytes = 16u << 20;

// The input, or false with the reason in `error`.
bool ReadAll(const std::string& path, std::string& out, std::string& error) {
    if (path == "-") {
        std::istreambuf_iterator<char> it(std::cin), end;
        for (; it != end; ++it) {
            if (out.size() == kMaxInputBytes) {
                error = "the input may hold at most " + std::to_string(kMaxInputBytes) + " bytes";
                return false;
            }
            out.push_back(*it);
        }
        return true;
    }
    try {
        out = engine::BoundedFile::Read(path, kMaxInputBytes, "an input");
    } catch (const engine::Error& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool base64 = false;
    std::string input, output;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--base64") {
            base64 = true;
        } else if (arg == "--reencode") {
            if (++i >= argc) return Usage();
            output = argv[i];
        } else if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        } else if (input.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
            input = arg;
        } else {
            return Usage();
        }
    }
    if (input.empty()) return Usage();

    std::string text;
    std::string why;
    if (!ReadAll(input, text, why)) {
        std::cerr << "nrbfdump: " << input << ": " << why << "\n";
        return 2;
    }
    std::vector<std::uint8_t> bytes;
    if (base64) {
        auto decoded = engine::Base64Decode(text);
        if (!decoded) {
            std::cerr << "nrbfdump: " << input << " is not Base64 text\n";
            return 1;
        }
        bytes = std::move(*decoded);
    } else {
        bytes.assign(text.begin(), text.end());
    }

    auto doc = engine::nrbf::ParseDocument(bytes);
    if (!doc) {
        std::cerr << "nrbfdump: " << input << ": " << doc.Error() << "\n";
        return 1;
    }
    std::cout << engine::nrbf::DumpDocument(*doc);

    if (!output.empty()) {
        auto again = engine::nrbf::WriteDocument(*doc);
        std::ofstream out(output, std::ios::binary | std::ios::trunc);
        if (base64) {
            out << engine::Base64Encode(again);
        } else {
            out.write(reinterpret_cast<const char*>(again.data()),
                      static_cast<std::streamsize>(again.size()));
        }
        if (!out.flush()) {
            std::cerr << "nrbfdump: cannot write " << output << "\n";
            return 2;
        }
    }
    return 0;
}
