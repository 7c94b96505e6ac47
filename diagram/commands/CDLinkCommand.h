#pragma once

#include "diagram/core/CDCommand.h"
#include "diagram/core/SmartPtr.h"

#include <QPoint>

#include <vector>

class CDLinkComponent;
class CDPortComponent;

// Links two ports: a new link through the given points (or the one link the maker gives)
// is joined to the ports and put on top of the drawing. Undone by deleting the link; a
// command that lists more than one component cannot be undone. UI thread only.
class CDLinkCommand : public CDCommand
{
public:
    explicit CDLinkCommand(Common::CMvcModel* model);
    ~CDLinkCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    // Raises std::invalid_argument when the first component is not a link.
    bool Execute() override;
    std::unique_ptr<CDCommand> CreateInverse() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    // The components, then the symbols owning the two ports, so that views repaint them.
    void GetComponents(ComponentArray& out) const override;
    // A new link on the points with the end styles, joined to nothing yet.
    virtual CDLinkComponent* CreateLink();

    void SetPoints(const std::vector<QPoint>& points) { m_points = points; }
    void SetPorts(CDPortComponent* source, CDPortComponent* target);
    void SetEndpointStyles(int source, int target);

private:
    std::vector<QPoint> m_points;
    SmartPtr<CDPortComponent> m_sourcePort;
    SmartPtr<CDPortComponent> m_targetPort;
    int m_sourceEndpoint = 0;
    int m_targetEndpoint = 0;
};

// Moves one end of a link, joins it to the port it was dropped on, and on undo moves it
// back and joins it to the ports it was joined to before. Fails when the link refuses
// the move. UI thread only.
class CDMoveLinksPortCommand : public CDCommand
{
public:
    explicit CDMoveLinksPortCommand(Common::CMvcModel* model);
    ~CDMoveLinksPortCommand() override;

    [[nodiscard]] int GetTypeId() const override;
    bool Execute() override;
    bool Unexecute() override;
    [[nodiscard]] std::unique_ptr<CDCommand> Clone() const override;
    // The link and the symbol owning the target port; not the end port itself.
    void GetComponents(ComponentArray& out) const override;

    void SetOffset(int dx, int dy);
    // Not held: the port the end is dropped on, or null.
    void SetTargetPort(CDPortComponent* port) { m_targetPort = port; }

private:
    // The end port, when it is the only component and belongs to a link.
    [[nodiscard]] CDPortComponent* EndPort() const;
    [[nodiscard]] CDLinkComponent* LinkOf(const CDPortComponent* port) const;

    int m_dx = 0;
    int m_dy = 0;
    CDPortComponent* m_targetPort = nullptr;
    bool m_joinedTarget = false;
    std::vector<SmartPtr<CDPortComponent>> m_previousPartners;
};
