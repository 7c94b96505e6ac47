#pragma once

#include "diagram/core/IQueryGuid.h"

#include <QPoint>

#include <vector>

inline constexpr Common::Guid IID_IODPoints = Common::MakeGuid("{B421EF34-2CC4-439D-BD20-8230E902FB48}");
inline constexpr Common::Guid IID_IODVertices = Common::MakeGuid("{6D123839-9F98-48D1-A89E-F3DA36A0C8C1}");
inline constexpr Common::Guid IID_IODCtrlHandles = Common::MakeGuid("{CCA52568-173A-4C96-ADA8-95DD4BA458B7}");

// The vertices of a component, through which trackers, commands and the controller move
// them. Stored vertices are local; the points passed in and out as "world" are drawing
// coordinates. Indexes out of range change nothing: point answers give (0, 0), the move
// answers give 3. Answered for IID_IODVertices and IID_IODPoints alike.
class IODVertices : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = IID_IODVertices;

    [[nodiscard]] virtual int GetVertexCount() const = 0;
    // Empties `points`, then fills it with the local vertices; answers their count.
    virtual int GetVertices(std::vector<QPoint>* points) const = 0;
    // Copies the local vertices when `buffer` is given; answers their count.
    virtual int CopyVertices(QPoint* buffer) const = 0;
    virtual void SetVertices(const std::vector<QPoint>& points) = 0;
    // `count` vertices, copied from `buffer` when it is given.
    virtual void SetVerticesFrom(const QPoint* buffer, int count) = 0;
    [[nodiscard]] virtual QPoint GetVertex(int index) const = 0;
    // Answers the vertex as it was; the region is left as it is.
    virtual QPoint SetVertex(int index, QPoint world) = 0;
    virtual void AddVertex(QPoint world) = 0;
    // At 0 to the count; the later vertices move up.
    virtual void InsertVertex(int index, QPoint world) = 0;
    // Answers the removed vertex, local.
    virtual QPoint DeleteVertex(int index) = 0;
    // SetVertexAt, then the region follows.
    virtual int MoveVertex(int index, int dx, int dy) = 0;
    // Moves one vertex by a drawing offset; 0 when moved. The region is left as it is.
    virtual int SetVertexAt(int index, int dx, int dy) = 0;
    virtual int MoveCtrlPoint(int index, int dx, int dy) = 0;
    virtual int SetCtrlPointAt(int index, int dx, int dy) = 0;

protected:
    ~IODVertices() override = default;
};

// The control points of a component, local.
class IODCtrlHandles : public virtual Common::IQueryGuid, public virtual Common::IRefCount
{
public:
    static constexpr const Common::Guid& Iid = IID_IODCtrlHandles;

    [[nodiscard]] virtual int GetCtrlHandleCount() const = 0;
    virtual int GetCtrlHandles(std::vector<QPoint>* points) const = 0;
    virtual int CopyCtrlHandles(QPoint* buffer) const = 0;
    virtual void SetCtrlHandles(const std::vector<QPoint>& points) = 0;
    virtual void SetCtrlHandlesFrom(const QPoint* buffer, int count) = 0;

protected:
    ~IODCtrlHandles() override = default;
};
