#include "window/program/text_codeset.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <string_view>

namespace sorayu {
namespace {

bool codesetIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

// "de_DE.ISO-8859-1@euro" -> "de_DE": the locale without its codeset and modifier.
std::string withoutCodeset(std::string_view name) {
    return std::string(name.substr(0, name.find_first_of(".@")));
}

}  // namespace

std::string useUtf8Codeset() {
    if (codesetIsUtf8()) return {};
    // Copied: the next setlocale may free the name it returned.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string before = current != nullptr ? current : "C";
    // C and POSIX have no UTF-8 twin of their own name, so they end at C.UTF-8.
    for (const std::string& name : {withoutCodeset(before) + ".UTF-8", std::string("C.UTF-8")}) {
        const char* taken = std::setlocale(LC_CTYPE, name.c_str());
        if (taken != nullptr && codesetIsUtf8()) return taken;
    }
    std::setlocale(LC_CTYPE, before.c_str());
    return {};
}

}  // namespace sorayu
