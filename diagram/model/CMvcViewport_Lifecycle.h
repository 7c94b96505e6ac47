#pragma once

// Lifecycle, identity and ownership of CMvcViewport. Included by the file that
// instantiates the template.
#include "diagram/model/CMvcViewport.h"

namespace Common {

template <class L, class M, class C> CMvcViewport<L, M, C>::~CMvcViewport()
{
    if (m_model != nullptr)
        m_model->RemoveObserver(static_cast<IObserver*>(this));
    SetController(nullptr, false);
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::QueryGuid(const Guid& id, void** facet)
{
    *facet = nullptr;
    if (id == IID_IZoom)
        return AnswerFacet<IZoom>(this, facet);
    if (id == IID_IObserver)
        return AnswerFacet<IObserver>(this, facet);
    if (id == IID_IEventRouter)
        return AnswerFacet<IEventRouter>(this, facet);
    return L::QueryGuid(id, facet);
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::Initialise(CMvcVisualPart* parent)
{
    this->SetParent(parent);
    return CreateAndAttachController();
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::Create(QWidget* window, CMvcVisualPart* parent)
{
    this->SetWnd(window);
    this->SetParent(parent);
    return CreateAndAttachController();
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::CreateAndAttachController()
{
    const bool created = CreateController();
    bool attached = true;
    if (m_controller != nullptr)
        attached = m_controller->Create(this->GetWnd(), this);
    return created && attached;
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::SetController(C* controller, bool owned)
{
    if (m_controller != nullptr && m_ownsController && m_controller != controller)
        delete m_controller;
    m_controller = controller;
    m_ownsController = owned && controller != nullptr;
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::SetModel(M* model)
{
    // The previous model must not keep calling a view that may go before it.
    if (m_model != nullptr && m_model != model)
        m_model->RemoveObserver(static_cast<IObserver*>(this));
    const bool added = model != nullptr && model != m_model;
    m_model = model;
    if (added)
        m_model->AddObserver(static_cast<IObserver*>(this));
    if (m_controller != nullptr)
        m_controller->SetModel(model);
}

template <class L, class M, class C> bool CMvcViewport<L, M, C>::SetViewportRect(const Rect& rect)
{
    this->SetOrigin(rect.left, rect.top);
    this->SetSize(rect.Width(), rect.Height());
    return true;
}

template <class L, class M, class C> void CMvcViewport<L, M, C>::OnUpdate(ISubject*, IMessage*) { }

} // namespace Common
