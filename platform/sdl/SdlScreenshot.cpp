#include "platform/sdl/SdlScreenshot.h"

#include <SDL_image.h>
#include <cstring>

#include "platform/engine/FileWrite.h"
#include "platform/sdl/SdlHandles.h"

namespace engine {
namespace {

// An SDL stream that appends what is written to a string (SDL has none that grows), so that
// SDL_image encodes the PNG into memory. Seeks are honoured, writes past the end extend it.
class StringStream final {
public:
    explicit StringStream(std::string& bytes) : bytes_(bytes) {}

    // The SDL view of this stream; freed by SDL_FreeRW or SDL_RWclose, never by the stream.
    SDL_RWops* Open() {
        SDL_RWops* stream = SDL_AllocRW();
        if (stream == nullptr) return nullptr;
        stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(Of(self).bytes_.size()); };
        stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return Of(self).Seek(offset, whence); };
        stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
            return Of(self).Write(data, size, count);
        };
        stream->close = [](SDL_RWops* self) {
            SDL_FreeRW(self);
            return 0;
        };
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = this;
        return stream;
    }

private:
    static StringStream& Of(SDL_RWops* stream) { return *static_cast<StringStream*>(stream->hidden.unknown.data1); }

    Sint64 Seek(Sint64 offset, int whence) {
        Sint64 base = 0;
        if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(position_);
        if (whence == RW_SEEK_END) base = static_cast<Sint64>(bytes_.size());
        if (base + offset < 0) return SDL_SetError("seek before the start of the PNG");
        position_ = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(position_);
    }

    size_t Write(const void* data, size_t size, size_t count) {
        const std::size_t length = size * count;
        if (bytes_.size() < position_ + length) bytes_.resize(position_ + length);
        std::memcpy(bytes_.data() + position_, data, length);
        position_ += length;
        return count;
    }

    std::string& bytes_;
    std::size_t position_ = 0;
};

}  // namespace

bool SaveSurfaceAsPng(SDL_Surface& surface, const std::string& path, std::string& error) {
    std::string png;
    StringStream memory(png);
    SDL_RWops* stream = memory.Open();
    if (stream == nullptr || IMG_SavePNG_RW(&surface, stream, 1) != 0 || png.empty()) {
        error = path + " cannot be written (the PNG cannot be made: " + IMG_GetError() + ")";
        return false;
    }
    return WriteFileChecked(path, png, error);
}

bool SaveScreenshot(SDL_Renderer& renderer, const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("the renderer has no output size (") + SDL_GetError() + ")";
        return false;
    }
    // RGB only: a window has no meaningful alpha, and an opaque PNG shows as it looked.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        error = std::string("no memory for a ") + std::to_string(width) + " x " + std::to_string(height) + " picture";
        return false;
    }
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        error = std::string("the frame cannot be read back (") + SDL_GetError() + ")";
        return false;
    }
    return SaveSurfaceAsPng(*surface, path, error);
}

}  // namespace engine
