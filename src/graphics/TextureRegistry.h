// Texture aliases -> loaded textures and their sheet grids. The list of
// aliases is read when the registry is built; the images load once, during
// graphics start-up, and are shared between aliases that name the same file.
// They load either all at once (LoadAll) or in the background (StartLoading):
// worker threads decode the files while the game draws, and the GL thread
// uploads them a few at a time; an alias asked for before its turn is
// finished on the spot, so nothing is ever drawn with a texture missing.
#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "data/TextureEntry.h"
#include "graphics/Texture.h"

namespace TovaskEngine {

class BackgroundJobs;

// How many cells a texture sheet holds.
struct Sheet {
    int rows = 0;
    int cols = 0;
    bool operator==(const Sheet&) const = default;
};

class TextureRegistry {
public:
    static constexpr const char* kListPath = "../Assets/TexturePath.xml";

    // Reads the alias list; a missing or unreadable list leaves it empty
    // (the reader says why on the console).
    explicit TextureRegistry(const std::string& listPath = kListPath);
    // The list reader's status (XML_texpath): 0 when the whole list was read.
    int ListStatus() const { return listStatus; }

    // Loads every listed alias in alias order, printing "row: R col: C alias"
    // for each. A file that cannot be loaded is reported on one line and
    // skipped; its alias then finds no texture.
    void LoadAll(const TextureLoader& load);
    // Hands the decoding of every listed file to `jobs` and returns at once;
    // the uploads happen in ContinueLoading, and in Find for an alias whose
    // turn has not come. The console lines are those of LoadAll, in alias
    // order except for aliases Find finished early.
    void StartLoading(TextureLoadSteps steps, BackgroundJobs& jobs);
    // Uploads, in alias order, the textures whose files are decoded, until
    // about `budgetSeconds` have passed (at least one upload when one is
    // ready). True once every alias is finished (always, when nothing was
    // started).
    bool ContinueLoading(double budgetSeconds);
    // Aliases wait for their upload.
    bool Loading() const { return !unfinished.empty(); }
    // The alias's texture, or null for an alias that has none; an unknown
    // alias is remembered with null so later lookups are plain map hits.
    const Texture* Find(const std::string& alias);
    // Whether the list names `alias`. The first time an unlisted alias is
    // asked about it gets one console line, naming `where` (a file and line)
    // when given; later questions about it are silent. An empty or unread
    // list reports nothing: every alias would be unknown.
    bool CheckListed(const std::string& alias, const std::string& where = {});
    // The grid of a loaded texture; (0, 0) (and remembered) for anything else.
    Sheet SheetOf(const Texture* texture);
    // The listed grid of an alias; (1, 1) when it is not listed.
    Sheet SheetByAlias(const std::string& alias) const;
    // Lets go of every texture (the GPU copies go with the last owner).
    void ReleaseAll();

    // alias -> file and grid, in alias order (the editor lists these names).
    std::map<std::string, TextureEntry> entries;

private:
    // Works out the grid of each file before any is loaded.
    void GridFiles();
    // Gives `alias` its texture through `load` (or the texture already made
    // from its file) and prints its lines.
    void FinishAlias(const std::string& alias, const TextureLoader& load);
    // The background loader's `load`: the decoded file, uploaded.
    std::shared_ptr<Texture> UploadDecoded(const std::string& path, std::string& problem);

    std::string listPath;
    int listStatus = 0;
    std::set<std::string> reportedUnknown;
    std::map<std::string, const Texture*> textures;
    std::map<const Texture*, Sheet> sheets;
    std::map<std::wstring, std::shared_ptr<Texture>> byPath;
    std::map<std::wstring, Sheet> fileGrids;
    // Background loading: the aliases not finished yet, each file's decoding
    // until it is uploaded, and why files that failed did.
    struct PendingFile {
        // Whoever decodes the file sets this first: a worker, or this thread
        // when it needs the file before a worker has started on it.
        std::shared_ptr<std::atomic<bool>> taken;
        std::future<DecodedTexture> decoded;  // holds nothing when this thread took it
    };
    std::set<std::string> unfinished;
    std::map<std::string, PendingFile> decoding;
    std::map<std::string, std::string> failedFiles;
    TextureLoadSteps steps;
};

}  // namespace TovaskEngine
