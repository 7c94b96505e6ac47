// A driver for the fuzz targets that needs no libFuzzer, so that they build and run with
// any compiler: it feeds every seed, then a fixed number of mutations of the seeds drawn
// from a fixed random sequence, so a run is the same each time. The oracle is the target
// itself (it aborts on a broken rule) and the sanitizers of the build.
//
//   <target>_replay [-runs=N] [-input_timeout=S] <seed folder or file>...
//
// An input that runs longer than the timeout fails the run, printed for replaying.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

#if defined(__SANITIZE_ADDRESS__)
// Each input is bounded in memory as in a libFuzzer run: one allocation beyond the bound
// or a process beyond the resident bound fails the run.
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=256:hard_rss_limit_mb=2560:quarantine_size_mb=64";
}
#endif

namespace {

constexpr std::size_t kMaxInputSize = 1 << 20;

std::vector<QByteArray> ReadSeeds(const QStringList& paths)
{
    std::vector<QByteArray> seeds;
    for (const QString& path : paths) {
        QStringList files;
        if (QFileInfo(path).isDir()) {
            const QDir folder(path);
            for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
                files << folder.filePath(name);
        } else {
            files << path;
        }
        for (const QString& file : files) {
            QFile input(file);
            if (input.open(QIODevice::ReadOnly))
                seeds.push_back(input.read(kMaxInputSize));
        }
    }
    return seeds;
}

QByteArray Mutate(const std::vector<QByteArray>& seeds, std::mt19937& random)
{
    QByteArray input = seeds[random() % seeds.size()];
    const int steps = 1 + int(random() % 4);
    for (int step = 0; step < steps; ++step) {
        const auto at = [&] { return input.isEmpty() ? 0 : qsizetype(random() % std::uint32_t(input.size())); };
        switch (random() % 6) {
        case 0: // flip a bit
            if (!input.isEmpty()) {
                const qsizetype position = at();
                input[position] = char(input[position] ^ char(1 << (random() % 8)));
            }
            break;
        case 1: // an interesting value in four bytes
            if (input.size() >= 4) {
                static const std::uint32_t values[] = { 0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0xFFFF, 0x7FFFFFFF, 0x80000000,
                    0xFFFFFFFF, 0x7F800000, 0x7FC00000, 0x4E6E6B28 };
                const std::uint32_t value = values[random() % std::size(values)];
                const qsizetype position = std::min<qsizetype>(at(), input.size() - 4);
                for (int i = 0; i < 4; ++i)
                    input[position + i] = char((value >> (8 * i)) & 0xFF);
            }
            break;
        case 2: // drop a run
            if (!input.isEmpty())
                input.remove(at(), qsizetype(1 + random() % 16));
            break;
        case 3: // repeat a run
            if (!input.isEmpty() && input.size() < qsizetype(kMaxInputSize / 2)) {
                const qsizetype from = at();
                input.insert(at(), input.mid(from, qsizetype(1 + random() % 64)));
            }
            break;
        case 4: // a byte of any value
            input.insert(at(), char(random() % 256));
            break;
        default: // splice with another seed
        {
            const QByteArray& other = seeds[random() % seeds.size()];
            if (!other.isEmpty())
                input = input.left(at()) + other.mid(qsizetype(random() % std::uint32_t(other.size())));
            break;
        }
        }
    }
    return input.left(qsizetype(kMaxInputSize));
}

bool Run(const QByteArray& input, double timeoutSeconds, long index)
{
    const auto start = std::chrono::steady_clock::now();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() <= timeoutSeconds)
        return true;
    std::fprintf(stderr, "input %ld took %.1f s (more than %.1f s): %s\n", index, spent.count(), timeoutSeconds,
        input.toBase64().constData());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    long runs = 0;
    double timeout = 10;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QStringLiteral("-runs=")))
            runs = argument.mid(6).toLong();
        else if (argument.startsWith(QStringLiteral("-input_timeout=")))
            timeout = argument.mid(15).toDouble();
        else
            paths << argument;
    }
    std::vector<QByteArray> seeds = ReadSeeds(paths);
    if (seeds.empty())
        seeds.emplace_back();
    bool ok = true;
    long index = 0;
    for (const QByteArray& seed : seeds)
        ok = Run(seed, timeout, index++) && ok;
    std::mt19937 random(20260101);
    for (long run = 0; run < runs; ++run)
        ok = Run(Mutate(seeds, random), timeout, index++) && ok;
    std::printf("%ld inputs, %s\n", index, ok ? "all within bounds" : "some too slow");
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
