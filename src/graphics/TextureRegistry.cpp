// The texture registry: alias list, shared loading and sheet lookups.
#include "graphics/TextureRegistry.h"

#include <cstdio>

#include "data/XML_texpath.h"
#include "engine/EchoText.h"

namespace TovaskEngine {

namespace {

// The list widens each byte to one wide character; narrowing undoes exactly that.
std::string Narrow(const std::wstring& wide) {
    std::string narrow;
    narrow.reserve(wide.size());
    for (wchar_t c : wide) narrow.push_back(static_cast<char>(c));
    return narrow;
}

}  // namespace

TextureRegistry::TextureRegistry(const std::string& listPath_) : listPath(listPath_) {
    XML_texpath list(listPath, true);
    listStatus = list.ReadTextures(entries);
}

void TextureRegistry::LoadAll(const TextureLoader& load) {
    for (const auto& [alias, entry] : entries) {
        std::printf("row: %d col: %d %s\n", entry.rows, entry.cols, alias.c_str());
        std::shared_ptr<Texture>& shared = byPath[entry.path];
        if (!shared) {
            std::string problem;
            shared = load ? load(Narrow(entry.path), problem) : nullptr;
            if (!shared) {
                std::printf("Texture \"%s\" skipped: cannot load %s (%s); what uses it shows nothing\n",
                            alias.c_str(), Narrow(entry.path).c_str(), problem.c_str());
                byPath.erase(entry.path);
                continue;
            }
        }
        textures[alias] = shared.get();
        // Aliases sharing a file share the grid too; the last alias in order wins.
        sheets[shared.get()] = Sheet{entry.rows, entry.cols};
    }
    std::fflush(stdout);
}

const Texture* TextureRegistry::Find(const std::string& alias) {
    const auto found = textures.find(alias);
    if (found != textures.end()) return found->second;
    CheckListed(alias);
    return textures[alias] = nullptr;
}

bool TextureRegistry::CheckListed(const std::string& alias, const std::string& where) {
    // An empty name asks for no picture at all (the podium's sparkle holder
    // only carries its emitter): nothing to report.
    if (entries.empty() || alias.empty() || entries.count(alias)) return true;
    if (!reportedUnknown.insert(alias).second) return false;
    std::printf("%s%stexture \"%s\" is not in %s; what shows it is invisible\n", where.c_str(),
                where.empty() ? "" : ": ", EchoText(alias).c_str(), listPath.c_str());
    std::fflush(stdout);
    return false;
}

Sheet TextureRegistry::SheetOf(const Texture* texture) {
    return sheets[texture];
}

Sheet TextureRegistry::SheetByAlias(const std::string& alias) const {
    const auto found = entries.find(alias);
    if (found == entries.end()) return Sheet{1, 1};
    return Sheet{found->second.rows, found->second.cols};
}

void TextureRegistry::ReleaseAll() {
    textures.clear();
    sheets.clear();
    byPath.clear();
}

}  // namespace TovaskEngine
