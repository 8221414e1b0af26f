// The texture registry: alias list, shared loading and sheet lookups.
#include "graphics/TextureRegistry.h"

#include <chrono>
#include <cstdio>

#include "data/XML_texpath.h"
#include "engine/BackgroundJobs.h"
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

void TextureRegistry::GridFiles() {
    fileGrids.clear();
    // Aliases sharing a file share the grid too; the last alias in order wins.
    for (const auto& [alias, entry] : entries) fileGrids[entry.path] = Sheet{entry.rows, entry.cols};
}

void TextureRegistry::LoadAll(const TextureLoader& load) {
    GridFiles();
    for (const auto& [alias, entry] : entries) FinishAlias(alias, load);
    std::fflush(stdout);
}

void TextureRegistry::FinishAlias(const std::string& alias, const TextureLoader& load) {
    unfinished.erase(alias);
    const TextureEntry& entry = entries.at(alias);
    std::printf("row: %d col: %d %s\n", entry.rows, entry.cols, alias.c_str());
    std::shared_ptr<Texture>& shared = byPath[entry.path];
    if (!shared) {
        std::string problem;
        shared = load ? load(Narrow(entry.path), problem) : nullptr;
        if (!shared) {
            std::printf("Texture \"%s\" skipped: cannot load %s (%s); what uses it shows nothing\n",
                        alias.c_str(), Narrow(entry.path).c_str(), problem.c_str());
            byPath.erase(entry.path);
            return;
        }
    }
    textures[alias] = shared.get();
    sheets[shared.get()] = fileGrids[entry.path];
}

void TextureRegistry::StartLoading(TextureLoadSteps steps_, BackgroundJobs& jobs) {
    steps = std::move(steps_);
    GridFiles();
    // Decoding starts in alias order, the order the uploads take.
    for (const auto& [alias, entry] : entries) {
        unfinished.insert(alias);
        const std::string path = Narrow(entry.path);
        if (decoding.count(path)) continue;
        PendingFile& pending = decoding[path];
        pending.taken = std::make_shared<std::atomic<bool>>(false);
        pending.decoded = jobs.Run([decode = steps.decode, path, taken = pending.taken] {
            return taken->exchange(true) ? DecodedTexture{} : decode(path);
        });
    }
}

std::shared_ptr<Texture> TextureRegistry::UploadDecoded(const std::string& path, std::string& problem) {
    // A file that failed once fails the same way for every alias naming it.
    if (const auto failed = failedFiles.find(path); failed != failedFiles.end()) {
        problem = failed->second;
        return nullptr;
    }
    const auto found = decoding.find(path);
    if (found == decoding.end()) {
        problem = "its loading was abandoned";
        return nullptr;
    }
    // Not started yet: decoding it here beats waiting behind the files queued before it.
    DecodedTexture decoded = found->second.taken->exchange(true) ? found->second.decoded.get()
                                                                  : (steps.decode ? steps.decode(path) : DecodedTexture{});
    decoding.erase(found);
    std::shared_ptr<Texture> texture = steps.upload ? steps.upload(decoded, problem) : nullptr;
    if (!texture) failedFiles[path] = problem;
    return texture;
}

bool TextureRegistry::ContinueLoading(double budgetSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budgetSeconds));
    const TextureLoader load = [this](const std::string& path, std::string& problem) {
        return UploadDecoded(path, problem);
    };
    bool uploaded = false;
    while (!unfinished.empty()) {
        const std::string alias = *unfinished.begin();
        const std::string path = Narrow(entries.at(alias).path);
        // Aliases whose file is in (or failed) finish without waiting.
        const auto pending = decoding.find(path);
        if (pending != decoding.end() && !IsReady(pending->second.decoded)) break;
        if (uploaded && Clock::now() >= until) break;
        FinishAlias(alias, load);
        uploaded = true;
    }
    if (uploaded) std::fflush(stdout);
    return unfinished.empty();
}

const Texture* TextureRegistry::Find(const std::string& alias) {
    const auto found = textures.find(alias);
    if (found != textures.end()) return found->second;
    if (unfinished.count(alias)) {
        // Wanted before its turn: waits for its file and uploads it now.
        FinishAlias(alias, [this](const std::string& path, std::string& problem) { return UploadDecoded(path, problem); });
        std::fflush(stdout);
        const auto finished = textures.find(alias);
        if (finished != textures.end()) return finished->second;
    }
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
    unfinished.clear();
    decoding.clear();
    failedFiles.clear();
    textures.clear();
    sheets.clear();
    byPath.clear();
}

}  // namespace TovaskEngine
