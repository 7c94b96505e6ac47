#pragma once

#include "app/DoNotAskStore.h"
#include "app/settings/CPropsProvider.h"

#include <vector>

// "Workspace.xml": where the program's windows were, their view settings, the
// first-run flag of each version, and the hashes of the messages and notifications
// the user asked never to see again. None of it is shown in the options window.
// The hash lists are the working copies; options 11003 and 11004 hold their stored
// form, refreshed at every save. UI thread only.
class CWorkspaceProps : public CPropsProvider, public DoNotAskStore
{
public:
    bool DeclareProps() override;
    bool Load(const QString& path) override;
    bool Save(const QString& path, int flag) override;
    [[nodiscard]] QString GetComment() const override;

    // The do-not-ask list of the message boxes.
    [[nodiscard]] bool containsHash(quint32 hash) const override;
    void rememberHash(quint32 hash) override;
    // The do-not-show list of the notification popup, kept the same way.
    [[nodiscard]] bool containsNotifyHash(quint32 hash) const;
    void rememberNotifyHash(quint32 hash);

    [[nodiscard]] const std::vector<quint32>& GetDoNotAskHashes() const { return m_doNotAsk; }
    [[nodiscard]] const std::vector<quint32>& GetDoNotNotifyHashes() const { return m_doNotNotify; }

private:
    void Remember(std::vector<quint32>& hashes, quint32 hash, quint32 optionId);

    std::vector<quint32> m_doNotAsk;
    std::vector<quint32> m_doNotNotify;
};

// The byte form of a hash list, also used by the group-expansion map: a count of
// records (16-bit little-endian below 0xFFFF, else 0xFFFF and the 32-bit count), then
// each record's 32-bit little-endian words.
[[nodiscard]] QByteArray EncodeCountedWords(const std::vector<quint32>& words, int wordsPerRecord);
// False, leaving `words` as it was, for bytes that do not hold what their count says.
[[nodiscard]] bool DecodeCountedWords(const QByteArray& bytes, int wordsPerRecord, std::vector<quint32>& words);
