// Feeds arbitrary bytes to the archive reader: object graphs with strings, numbers and
// counted lists, and the image archive form on its own and inside an object. Every
// input must end in a value or an ArchiveException, never a crash, a leak or a large
// allocation.
#include "capture/image/ImageArchiveForm.h"
#include "platform/Archive.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <set>

using platform::Archive;
using platform::ArchiveException;
using platform::RuntimeClass;
using platform::Serializable;

namespace {

// Objects a failed read leaves behind belong to nobody; they are freed after each input.
class Tracked : public Serializable
{
public:
    Tracked() { s_live.insert(this); }
    ~Tracked() override { s_live.erase(this); }
    static void freeAll()
    {
        while (!s_live.empty())
            delete *s_live.begin();
    }
    static inline std::set<Tracked*> s_live;
};

class FuzzNode : public Tracked
{
public:
    static const RuntimeClass s_runtimeClass;
    const RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    void Serialize(Archive& archive) override
    {
        quint32 count = 0;
        archive >> m_label >> m_value >> m_scale >> count;
        archive.CheckCount(count, 4);
        m_values.resize(count);
        for (qint32& value : m_values)
            archive >> value;
        m_next = archive.ReadObject(nullptr);
    }

private:
    QString m_label;
    qint64 m_value = 0;
    double m_scale = 0;
    std::vector<qint32> m_values;
    Serializable* m_next = nullptr; // freed with every other tracked object
};
const RuntimeClass FuzzNode::s_runtimeClass("FuzzNode", 2, true, nullptr, &RuntimeClass::createInstance<FuzzNode>);

// Holds an image the way every archived picture does.
class FuzzImage : public Tracked
{
public:
    static const RuntimeClass s_runtimeClass;
    const RuntimeClass* runtimeClass() const override { return &s_runtimeClass; }
    void Serialize(Archive& archive) override { capture::serializeImage(archive, m_image); }

private:
    QImage m_image;
};
const RuntimeClass FuzzImage::s_runtimeClass("FuzzImage", 1, true, nullptr, &RuntimeClass::createInstance<FuzzImage>);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    Archive archive(bytes);
    try {
        if (data[0] & 1) {
            QImage image;
            capture::serializeImage(archive, image);
        } else {
            while (archive.Remaining() > 0)
                (void)archive.ReadObject(nullptr);
        }
    } catch (const ArchiveException&) {
        // the reader's one way of refusing its input
    }
    Tracked::freeAll();
    return 0;
}
