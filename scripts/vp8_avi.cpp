// Wraps VP8 frames, one file per frame as `vp8enc ! multifilesink` writes them, into
// an AVI file with one video stream at a constant frame rate and an index that marks
// the key frames, as the game's player reads it. GStreamer, which encodes the frames,
// has no muxer that takes VP8, hence this tool.
//
// usage: vp8_avi FPS WIDTH HEIGHT OUTPUT.avi FRAME...
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

void putU32(QByteArray &out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

void putU16(QByteArray &out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

// A RIFF chunk: four-character id, little-endian size, data padded to an even length.
QByteArray chunk(const char *id, const QByteArray &data)
{
    QByteArray out(id, 4);
    putU32(out, quint32(data.size()));
    out += data;
    if (data.size() % 2)
        out += '\0';
    return out;
}

QByteArray list(const char *kind, const QByteArray &data) { return chunk("LIST", QByteArray(kind, 4) + data); }

// A VP8 frame is a key frame when bit 0 of its first byte is clear.
bool isKeyFrame(const QByteArray &frame) { return !frame.isEmpty() && (quint8(frame.at(0)) & 1) == 0; }

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s FPS WIDTH HEIGHT OUTPUT.avi FRAME...\n", argv[0]);
        return 2;
    }
    const quint32 fps = quint32(std::atoi(argv[1]));
    const quint32 width = quint32(std::atoi(argv[2]));
    const quint32 height = quint32(std::atoi(argv[3]));
    if (fps == 0 || width == 0 || height == 0) {
        std::fprintf(stderr, "frame rate and size must be positive whole numbers\n");
        return 2;
    }
    QList<QByteArray> frames;
    for (int i = 5; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        frames << file.readAll();
    }
    if (!isKeyFrame(frames.first())) {
        std::fprintf(stderr, "the first frame is not a VP8 key frame\n");
        return 1;
    }
    const auto count = quint32(frames.size());
    quint32 largest = 0;
    for (const QByteArray &f : frames)
        largest = std::max(largest, quint32(f.size()));

    QByteArray avih;
    putU32(avih, 1000000 / fps); // microseconds per frame
    putU32(avih, largest * fps); // maximum bytes per second
    putU32(avih, 0);             // padding granularity
    putU32(avih, 0x10);          // has an index
    putU32(avih, count);
    putU32(avih, 0);             // initial frames
    putU32(avih, 1);             // streams
    putU32(avih, largest);       // suggested buffer size
    putU32(avih, width);
    putU32(avih, height);
    for (int i = 0; i < 4; ++i)
        putU32(avih, 0);

    QByteArray strh("vidsVP80");
    putU32(strh, 0);             // flags
    putU16(strh, 0);             // priority
    putU16(strh, 0);             // language
    putU32(strh, 0);             // initial frames
    putU32(strh, 1);             // scale: the rate is fps / 1
    putU32(strh, fps);
    putU32(strh, 0);             // start
    putU32(strh, count);         // length in frames: the clip lasts count / fps seconds
    putU32(strh, largest);
    putU32(strh, 0xFFFFFFFF);    // default quality
    putU32(strh, 0);             // sample size: frames vary
    putU16(strh, 0);
    putU16(strh, 0);
    putU16(strh, quint16(width));
    putU16(strh, quint16(height));

    QByteArray strf;             // BITMAPINFOHEADER
    putU32(strf, 40);
    putU32(strf, width);
    putU32(strf, height);
    putU16(strf, 1);             // planes
    putU16(strf, 24);            // bits per pixel once decoded
    strf += "VP80";
    putU32(strf, width * height * 3);
    for (int i = 0; i < 4; ++i)
        putU32(strf, 0);

    // Index offsets count from the "movi" tag of the frame list.
    QByteArray movi;
    QByteArray index;
    quint32 offset = 4;
    for (const QByteArray &f : frames) {
        index += "00dc";
        putU32(index, isKeyFrame(f) ? 0x10 : 0);
        putU32(index, offset);
        putU32(index, quint32(f.size()));
        const QByteArray c = chunk("00dc", f);
        movi += c;
        offset += quint32(c.size());
    }

    const QByteArray header = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    const QByteArray body = "AVI " + header + list("movi", movi) + chunk("idx1", index);
    QFile out(QString::fromLocal8Bit(argv[4]));
    if (!out.open(QIODevice::WriteOnly) || out.write(chunk("RIFF", body)) != body.size() + 8 || !out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    std::printf("%s: %u frames at %u fps (%.2f s), %ux%u, %lld bytes\n", argv[4], count, fps, double(count) / fps, width,
                height, qint64(body.size()) + 8);
    return 0;
}
