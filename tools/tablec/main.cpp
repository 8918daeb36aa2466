// tablec: turns the table sources (CSV) into the data blobs the game loads, and checks them.
//
//   tablec <source folder> <output folder>    compile every table; any bad cell fails
//   tablec --check <source folder>            read every table and run the validator
//   tablec --dump <TableName> <blob file>     print the CSV source of a blob
//
// Every problem is printed on its own line to stderr; the exit code is 1 when there was one.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/Error.h"
#include "engine/Log.h"
#include "tables/TableCompiler.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tablec <source folder> <output folder>\n"
                 "       tablec --check <source folder>\n"
                 "       tablec --dump <TableName> <blob file>\n");
    return 2;
}

int Report(bool ok, const std::vector<std::string>& problems) {
    for (const auto& p : problems)
        std::fprintf(stderr, "%s\n", p.c_str());
    if (!ok) std::fprintf(stderr, "tablec: %zu problem(s)\n", problems.size());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> problems;
    try {
        if (args.size() == 2 && args[0] == "--check") {
            bool ok = tables::TableCompiler::Check(args[1], problems);
            return Report(ok, problems);
        }
        if (args.size() == 3 && args[0] == "--dump") {
            std::string text = tables::TableCompiler::Decompile(args[1], args[2]);
            std::fwrite(text.data(), 1, text.size(), stdout);
            return 0;
        }
        if (args.size() == 2 && args[0].rfind("--", 0) != 0) {
            bool ok = tables::TableCompiler::Compile(args[0], args[1], problems);
            return Report(ok, problems);
        }
    } catch (const engine::Error& e) {
        std::fprintf(stderr, "tablec: %s\n", e.what());
        return 1;
    }
    return Usage();
}
