// SDL event -> window event translation, kept free of any window so it can be
// fed synthetic events.
#include "platform/EventTranslation.h"

#include "platform/KeyMap.h"

namespace platform {

namespace {

constexpr int kVkMenu = 0x12;
constexpr int kVkF10 = 0x79;

// Keys whose press also types a control character on the platform we model.
int ControlCharacterOf(int virtualKey) {
    switch (virtualKey) {
        case 0x08: return 8;    // Backspace
        case 0x09: return 9;    // Tab
        case 0x0D: return 13;   // Enter
        case 0x1B: return 27;   // Escape
        default: return 0;
    }
}

// Decodes one UTF-8 code point; advances `text`. Invalid bytes yield 0xFFFD.
unsigned DecodeUtf8(const char*& text) {
    const auto byte = [&](int i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    int length = 1;
    unsigned code = 0xFFFD;
    if (lead < 0x80) { code = lead; }
    else if ((lead & 0xE0) == 0xC0 && (byte(1) & 0xC0) == 0x80) { code = ((lead & 0x1F) << 6) | (byte(1) & 0x3F); length = 2; }
    else if ((lead & 0xF0) == 0xE0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80) {
        code = ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F); length = 3;
    } else if ((lead & 0xF8) == 0xF0 && (byte(1) & 0xC0) == 0x80 && (byte(2) & 0xC0) == 0x80 && (byte(3) & 0xC0) == 0x80) {
        code = ((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F); length = 4;
    }
    text += length;
    return code;
}

WindowEvent Make(WindowEvent::Kind kind, const SDL_Event& native) {
    WindowEvent e;
    e.kind = kind;
    e.native = &native;
    return e;
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, std::vector<WindowEvent>& out) {
    using Kind = WindowEvent::Kind;
    switch (event.type) {
        case SDL_QUIT:
            out.push_back(Make(Kind::Quit, event));
            return;
        case SDL_WINDOWEVENT: {
            WindowEvent e = Make(Kind::Other, event);
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: e.kind = Kind::SizeChanged; e.sizeKind = 1; break;
                case SDL_WINDOWEVENT_MAXIMIZED: e.kind = Kind::SizeChanged; e.sizeKind = 2; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SIZE_CHANGED: e.kind = Kind::SizeChanged; e.sizeKind = 0; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: e.kind = Kind::Activated; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: e.kind = Kind::Deactivated; break;
                case SDL_WINDOWEVENT_CLOSE: e.kind = Kind::Destroyed; break;
                default: break;
            }
            out.push_back(e);
            return;
        }
        case SDL_KEYDOWN: {
            const int vk = VirtualKeyFromScancode(event.key.keysym.scancode);
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            WindowEvent e = Make(Kind::KeyDown, event);
            e.key = vk;
            e.alt = alt;
            // Alt combinations, Alt itself and F10 are system keys: they never
            // reach the game as ordinary key presses.
            if (alt || vk == kVkMenu || vk == kVkF10) {
                e.kind = Kind::SystemKeyDown;
                out.push_back(e);
                return;
            }
            if (vk == 0) { e.kind = Kind::Other; out.push_back(e); return; }
            out.push_back(e);
            if (const int ch = ControlCharacterOf(vk); ch != 0 && (event.key.keysym.mod & KMOD_CTRL) == 0) {
                WindowEvent c = Make(Kind::Character, event);
                c.key = ch;
                c.native = nullptr;  // the UI library saw the key already
                out.push_back(c);
            }
            return;
        }
        case SDL_KEYUP: {
            WindowEvent e = Make(Kind::KeyUp, event);
            e.key = VirtualKeyFromScancode(event.key.keysym.scancode);
            out.push_back(e);
            return;
        }
        case SDL_TEXTINPUT: {
            // Text typed with Alt held belongs to system-key handling.
            if (SDL_GetModState() & KMOD_ALT) return;
            const char* text = event.text.text;
            bool first = true;
            while (*text) {
                WindowEvent c = Make(Kind::Character, event);
                c.key = static_cast<int>(DecodeUtf8(text));
                if (!first) c.native = nullptr;  // the UI library takes the whole text once
                first = false;
                out.push_back(c);
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            WindowEvent e = Make(Kind::MouseMove, event);
            e.x = event.motion.x;
            e.y = event.motion.y;
            out.push_back(e);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            WindowEvent e = Make(Kind::Other, event);
            e.x = event.button.x;
            e.y = event.button.y;
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Every second click of a quick series is a double click.
                if (down) e.kind = (event.button.clicks >= 2 && event.button.clicks % 2 == 0) ? Kind::LeftDoubleClick : Kind::LeftDown;
                else e.kind = Kind::LeftUp;
            } else if (event.button.button == SDL_BUTTON_RIGHT) {
                e.kind = down ? Kind::RightDown : Kind::RightUp;
            }
            out.push_back(e);
            return;
        }
        default:
            out.push_back(Make(Kind::Other, event));
            return;
    }
}

}  // namespace platform
