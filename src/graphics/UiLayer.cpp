// dear imgui context, bindings and text drawing.
#include "graphics/UiLayer.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <SDL.h>

#include <cstdio>

#include "graphics/FontFile.h"

namespace TovaskEngine {

namespace {

// imgui reads UTF-8; the game's strings are byte strings, one character per byte.
std::string Latin1ToUtf8(const std::string& text) {
    // Bytes below 0x80 are copied as they are. Any other byte becomes two UTF-8 bytes, e.g. 0xE9
    // gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    std::string utf8;
    utf8.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80) {
            utf8.push_back(static_cast<char>(c));
        } else {
            utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
            utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return utf8;
}

}  // namespace

UiLayer::~UiLayer() { Shutdown(); }

bool UiLayer::Initialize(void* sdlWindow, void* glContext) {
    // A second call keeps the existing context and reports success.
    if (initialized) return true;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null file names stop the library from reading or writing its ini and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;

    // The font's bytes are checked here first: the library asserts on a file
    // it cannot parse, and builds the glyph atlas from these bytes later.
    std::string fontPath;
    ImFont* loaded = nullptr;
    if (ChooseFontFile({kFontFile, kSystemFontFile}, "text uses the built-in font", fontPath, fontBytes)) {
        ImFontConfig config;
        // The atlas only borrows `fontBytes`. The member must therefore stay unchanged until
        // Shutdown destroys the context, which the destructor does before members go.
        config.FontDataOwnedByAtlas = false;
        loaded = io.Fonts->AddFontFromMemoryTTF(fontBytes.data(), static_cast<int>(fontBytes.size()), kFontPixels,
                                                &config);
        if (!loaded || !io.Fonts->Build()) {
            std::printf("Font %s could not be built into glyphs; text uses the built-in font\n", fontPath.c_str());
            // Clearing drops the font that failed, so the built-in one is added to an empty atlas.
            io.Fonts->Clear();
            loaded = nullptr;
        }
    }
    if (!loaded) {
        ImFontConfig config;
        config.SizePixels = kFontPixels;
        loaded = io.Fonts->AddFontDefault(&config);
        if (!loaded || !io.Fonts->Build()) {
            std::printf("No font could be loaded, not even the built-in one; the game cannot show text and exits\n");
            std::fflush(stdout);
            // The context is destroyed and `initialized` stays false, so Shutdown does nothing
            // later.
            ImGui::DestroyContext();
            fontMissing = true;
            return false;
        }
    }
    std::fflush(stdout);
    font = loaded;

    const bool platformOk = ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext);
    // The OpenGL backend is tried only after the SDL one succeeded. On failure, only a backend
    // that did initialise is shut down.
    const bool rendererOk = platformOk && ImGui_ImplOpenGL3_Init("#version 330");
    if (!rendererOk) {
        std::printf("The UI bindings could not be initialised\n");
        std::fflush(stdout);
        if (platformOk) ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        font = nullptr;
        return false;
    }
    initialized = true;
    return true;
}

void UiLayer::SetSystemPointer(bool shown) {
    // Nothing happens when the state is unchanged. Showing makes no SDL call: the library is
    // simply allowed to set the pointer again on later frames.
    if (!initialized || shown == pointerShown) return;
    pointerShown = shown;
    ImGuiIO& io = ImGui::GetIO();
    if (shown) {
        io.ConfigFlags &= ~ImGuiConfigFlags_NoMouseCursorChange;
    } else {
        io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
        SDL_ShowCursor(SDL_DISABLE);
    }
}

void UiLayer::BeginFrame() {
    // The guard stops a second NewFrame inside an open frame.
    if (!initialized || frameOpen) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    frameOpen = true;
}

void UiLayer::DiscardFrame() {
    if (!frameOpen) return;
    // The frame ends without Render, so no draw data is built or drawn.
    ImGui::EndFrame();
    frameOpen = false;
}

void UiLayer::DrawText(const std::string& latin1, float x, float y) {
    if (!frameOpen) return;
    const std::string utf8 = Latin1ToUtf8(latin1);
    auto* imFont = static_cast<ImFont*>(font);
    // The background draw list is drawn beneath every UI window. The text uses the loaded font's
    // own size.
    ImGui::GetBackgroundDrawList()->AddText(imFont, imFont ? imFont->FontSize : kFontPixels, ImVec2(x, y),
                                            IM_COL32(0, 0, 0, 255), utf8.c_str());
}

void UiLayer::Render() {
    if (!frameOpen) return;
    ImGui::Render();
    // Rendering also closes the frame, so the next BeginFrame can start a new one.
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    frameOpen = false;
}

void UiLayer::Shutdown() {
    if (!initialized) return;
    // An open frame is closed before the backends and the context are torn down.
    DiscardFrame();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    initialized = false;
    font = nullptr;
}

}  // namespace TovaskEngine
