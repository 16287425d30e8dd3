/*
 * Reads PNG files through libpng and writes them with the encoder below, using zlib only for the
 * checksums. Writing copies the bitmap into rows with a filter byte each, deflates them, wraps the
 * stream in chunks and puts the finished bytes on disk by way of a temporary file. The whole file
 * is built in memory before the disk is touched. Failures in both directions are thrown as a
 * runtime_error that starts with the path.
 */
#include "runtime/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace rt {

namespace {

std::runtime_error failure(const std::filesystem::path& path, const std::string& cause) {
    return std::runtime_error(path.string() + ": " + cause);
}

// Writing: our own encoder, made for what the game writes (screenshots of flat colours and outlines,
// written often). Rows are stored unfiltered and compressed as one deflate block of the fixed codes,
// with only two kinds of match: the pixel before repeated, and the same bytes one row up. Measured on
// the title screenshot of docs/shots (640 x 1120): about 3.7 ms a file where libpng's fastest setting
// (level 1, rows unfiltered) took 8 to 9, for a file about 1.1 times as large (77 KB against 71 KB).

// Bits written least significant first, as deflate wants them.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : m_out(out) {}
    // `bits` must have nothing set above `count`, because it is ORed in and stray bits would
    // damage the codes that follow. At most 7 bits wait between calls, so the 64-bit store has
    // ample room. A count of 0 with value 0 writes nothing, which the codes without extra bits
    // rely on.
    void put(std::uint32_t bits, int count) {
        m_bits |= static_cast<std::uint64_t>(bits) << m_count;
        m_count += count;
        while (m_count >= 8) {
            m_out.push_back(static_cast<std::uint8_t>(m_bits));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Pads the last byte with zero bits. Call it once, after the last code, so that what follows
    // starts on a byte boundary.
    void flush() {
        if (m_count > 0) m_out.push_back(static_cast<std::uint8_t>(m_bits));
        m_bits = 0, m_count = 0;
    }

private:
    std::vector<std::uint8_t>& m_out;
    std::uint64_t m_bits = 0;
    int m_count = 0;
};

// The fixed literal/length code of deflate (RFC 1951, 3.2.6), bit-reversed for the writer.
struct FixedCodes {
    FixedCodes() {
        for (int v = 0; v < 288; ++v) {
            const auto [first, base, length] = v < 144   ? std::array{0, 0x30, 8}
                                               : v < 256 ? std::array{144, 0x190, 9}
                                               : v < 280 ? std::array{256, 0, 7}
                                                         : std::array{280, 0xC0, 8};
            // Deflate packs Huffman codes from their top bit but other fields from their lowest,
            // so the codes are reversed once here and `put` can treat both alike. For example, 65
            // has the code 0x30 + 65 = 0x71 in 8 bits, stored reversed as 0x8E.
            code[v] = reversed(static_cast<std::uint32_t>(base + v - first), length);
            bits[v] = length;
        }
    }
    static std::uint32_t reversed(std::uint32_t value, int length) {
        std::uint32_t out = 0;
        for (int i = 0; i < length; ++i)
            out |= ((value >> i) & 1u) << (length - 1 - i);
        return out;
    }
    std::array<std::uint32_t, 288> code{};
    std::array<int, 288> bits{};
};

// Entry l belongs to length code 257 + l: the shortest length it covers and, in the table below,
// how many extra bits say how far above that the length lies. The distance tables work the same
// way, with codes counted from 0.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kMaxMatch = 258;
constexpr std::size_t kWindow = 32768; // the farthest a match may reach back

// Appends to a vector that may already hold bytes, and keeps a reference to it, so the vector must
// outlive this object. The code table is shared by all instances.
class Deflater {
public:
    explicit Deflater(std::vector<std::uint8_t>& out) : m_bits(out) {}

    // The whole stream as one final block of the fixed codes; `stride` is the distance one row up.
    void compress(const std::uint8_t* data, std::size_t size, std::size_t stride) {
        m_bits.put(0b011, 3); // final block, fixed codes
        // A row longer than the window cannot be reached by a match, so wide images use only the
        // repeated pixel. At 4 bytes a pixel plus the filter byte, the limit is a width of 8191
        // (stride 32765).
        const bool rows = stride <= kWindow;
        std::size_t at = 0;
        while (at < size) {
            const std::size_t limit = std::min<std::size_t>(kMaxMatch, size - at);
            // The source may overlap the bytes being matched: deflate copies byte by byte, so
            // distance 4 with length 258 repeats one pixel many times.
            const std::size_t run = at >= 4 ? matchLength(data + at, data + at - 4, limit) : 0;
            const std::size_t up =
                rows && at >= stride ? matchLength(data + at, data + at - stride, limit) : 0;
            // Deflate has no match shorter than 3. On a tie the pixel run wins, since distance 4
            // needs no extra bits.
            if (std::max(run, up) >= 3) {
                const bool useUp = up > run;
                match(useUp ? up : run, useUp ? stride : 4);
                at += useUp ? up : run;
            } else {
                literal(data[at++]);
            }
        }
        literal(256); // end of block
        m_bits.flush();
    }

private:
    static std::size_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
        std::size_t n = 0;
        while (n + 8 <= limit) {
            std::uint64_t x, y;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            // The lowest set bit of the XOR lies in the first differing byte, as long as the
            // machine is little-endian. A lowest bit of 16 means 2 equal bytes. The two words
            // differ here, so the count of trailing zeros is defined.
            if (x != y) return n + static_cast<std::size_t>(__builtin_ctzll(x ^ y) / 8);
            n += 8;
        }
        while (n < limit && a[n] == b[n])
            ++n;
        return n;
    }
    void literal(int value) { m_bits.put(m_codes.code[value], m_codes.bits[value]); }
    // Takes lengths from 3 to 258 and distances from 1 to 32768. Length 20 picks base 19, code
    // 269, with 1 in 2 extra bits. Distance 2561, one row up at width 640, picks base 2049, code
    // 22, with 512 in 10 extra bits. The order of the four writes is fixed by the format.
    void match(std::size_t length, std::size_t distance) {
        int l = 28;
        while (kLengthBase[l] > static_cast<int>(length))
            --l;
        literal(257 + l);
        m_bits.put(static_cast<std::uint32_t>(length) - kLengthBase[l], kLengthExtra[l]);
        int d = 29;
        while (kDistanceBase[d] > static_cast<int>(distance))
            --d;
        // Distance codes are plain 5-bit numbers, but they are Huffman codes too and so need the
        // reversal; the extra bits do not.
        m_bits.put(FixedCodes::reversed(static_cast<std::uint32_t>(d), 5), 5);
        m_bits.put(static_cast<std::uint32_t>(distance) - kDistanceBase[d], kDistanceExtra[d]);
    }

    BitWriter m_bits;
    inline static const FixedCodes m_codes;
};

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& file, const char* type, const std::vector<std::uint8_t>& data) {
    putBigEndian(file, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length.
    const std::size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), data.begin(), data.end());
    const uLong crc = crc32(0, file.data() + start, static_cast<uInt>(file.size() - start));
    putBigEndian(file, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> encode(const Bitmap& bitmap) {
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width()) * 4;
    const std::size_t stride = rowBytes + 1; // each row after its filter byte (0: none)
    std::vector<std::uint8_t> raw(stride * static_cast<std::size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        raw[y * stride] = 0;
        std::memcpy(&raw[y * stride + 1], bitmap.pixels().data() + y * rowBytes, rowBytes);
    }
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(bitmap.width()));
    putBigEndian(header, static_cast<std::uint32_t>(bitmap.height()));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0}); // 8 bits a channel, RGBA, deflate, no filter set, no interlace
    // The two bytes read as one number must be a multiple of 31 (0x7801 = 31 x 991), so changing
    // one means adjusting the other.
    std::vector<std::uint8_t> zlib = {0x78, 0x01}; // deflate, 32 KB window, fastest
    Deflater(zlib).compress(raw.data(), raw.size(), stride);
    // The checksum is over the uncompressed rows, filter bytes included, and closes the zlib
    // stream.
    uLong adler = adler32(0, nullptr, 0);
    for (std::size_t at = 0; at < raw.size(); at += 1u << 30) // adler32 takes at most a uInt a call
        adler = adler32(adler, raw.data() + at,
                        static_cast<uInt>(std::min<std::size_t>(1u << 30, raw.size() - at)));
    putBigEndian(zlib, static_cast<std::uint32_t>(adler));
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", zlib);
    putChunk(file, "IEND", {});
    return file;
}

} // namespace

Bitmap Png::read(const std::filesystem::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) throw failure(path, image.message);
    // The size is known from the header, so an oversized image is refused before its pixels are
    // allocated. From here on libpng holds state for the image, which the early exits must free.
    if (image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        throw failure(path, "image " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                                " is larger than " + std::to_string(kMaxSide) + " pixels a side");
    }
    // Set between the two reading steps: libpng converts whatever the file holds to 8-bit RGBA.
    // The row stride of 0 passed below means rows packed without gaps.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels().data(), 0, nullptr)) {
        const std::string cause = image.message;
        png_image_free(&image);
        throw failure(path, cause);
    }
    return bitmap;
}

void Png::write(const Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.width() <= 0 || bitmap.height() <= 0) throw failure(path, "cannot write an empty image");
    const std::vector<std::uint8_t> bytes = encode(bitmap);
    std::filesystem::path partial = path;
    // Writing beside the target and renaming at the end keeps a failed write from leaving a
    // half-written file under the real name.
    partial += ".partial";
    const auto closer = [](std::FILE* f) { std::fclose(f); };
    {
        std::unique_ptr<std::FILE, decltype(closer)> file(std::fopen(partial.c_str(), "wb"), closer);
        // Buffered data may fail to reach the disk only at closing, so the result of fclose counts
        // too. `release` gives up ownership first, or the deleter would close the file twice.
        const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                             std::fclose(file.release()) == 0;
        if (!written) {
            // Read before the removal, which may change errno.
            const std::string cause = std::strerror(errno);
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw failure(path, cause);
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) throw failure(path, error.message());
}

} // namespace rt
