#pragma once

#include "diagram/core/Guid.h"

// Interface ids of the diagram framework core. The ids are fixed: objects are asked
// for facets by them, so they never change once given.
namespace Common {

inline constexpr Guid IID_IQueryGuid = MakeGuid("{42DCBBCB-A607-4F64-A9F8-463A2705D34C}");
inline constexpr Guid IID_IRefCount = MakeGuid("{02A180F2-F36F-4FF7-877D-ECED1CF7ACEB}");
inline constexpr Guid IID_ISubject = MakeGuid("{D01E34FB-8F0B-4931-8C76-B25ACC6A24B9}");
inline constexpr Guid IID_IObserver = MakeGuid("{6B0E2C37-5A1D-4F8E-9C42-3D7B1A90E5F4}");
inline constexpr Guid IID_IEventRouter = MakeGuid("{4FC25A10-4D90-4452-B9A9-AC5410D09694}");
inline constexpr Guid IID_IVisual = MakeGuid("{314EBE38-3674-4E57-ACDF-2FF8AFF40461}");
inline constexpr Guid IID_IBounds2D = MakeGuid("{AAB19466-9B3C-48BE-848D-FF5DE6CBF042}");
inline constexpr Guid IID_ISize2D = MakeGuid("{AC8D18C5-E479-4FB5-82AB-958773FC8EFF}");
inline constexpr Guid IID_IProperty = MakeGuid("{C8FA050B-6BB7-471E-B1AC-C5AD1E598C25}");
inline constexpr Guid IID_IEnumeration = MakeGuid("{C0360B99-DC2E-48FD-897B-3F192674D8CA}");
inline constexpr Guid IID_IODPropertyContainer = MakeGuid("{144E1F2E-81D8-4E12-A192-3B6B1DC307EA}");
inline constexpr Guid IID_IPropertyContainer = MakeGuid("{8F03BF68-ABAA-4901-9068-4FE1F85A587F}");
inline constexpr Guid IID_IMessage = MakeGuid("{C4FAE2AD-EFCB-4D5C-9BEB-61830731662F}");
inline constexpr Guid IID_IEvent = MakeGuid("{8250877E-DD4C-41C8-9C8A-5C7A8ACF40BE}");
inline constexpr Guid IID_IWinEvent = MakeGuid("{06134C8D-E077-441B-87E7-C88EBC2942EB}");
inline constexpr Guid IID_IMouseEvent = MakeGuid("{DEECF6F0-B0D9-4A6C-B8A8-D4233B8F27B3}");
inline constexpr Guid IID_IMouseSetCursorEvent = MakeGuid("{27118C10-84B8-4D13-8ACC-114507A31B83}");
inline constexpr Guid IID_IKeyboardEvent = MakeGuid("{24547CCB-D189-49AE-AAB8-48151DE08B2C}");
inline constexpr Guid IID_IScrollEvent = MakeGuid("{2BEB5179-F9D6-4980-8B46-BADA38CC91DA}");
inline constexpr Guid IID_ICommandEvent = MakeGuid("{36022AAB-E746-4165-8C70-652D9D832073}");
inline constexpr Guid IID_ICommandQueryEvent = MakeGuid("{A4D74523-EE61-4219-9E62-627AC28D999C}");
inline constexpr Guid IID_IWindowCreateEvent = MakeGuid("{B2394278-9D2E-40BF-A109-2ECCDCDB9FAF}");
inline constexpr Guid IID_IWindowSizeEvent = MakeGuid("{E3F1A5EB-073F-4E74-A060-84CC29B19933}");
inline constexpr Guid IID_IWindowPaintEvent = MakeGuid("{5544C975-04D5-4948-9011-C25BD0F0B602}");
inline constexpr Guid IID_IWindowEraseBkgndEvent = MakeGuid("{367DEA0F-714F-4E6B-BD1A-DDF70B20A9C1}");
inline constexpr Guid IID_IWindowTimerEvent = MakeGuid("{5BA6A06B-EE6C-4734-AD06-10873D3437C0}");
inline constexpr Guid IID_IMouseListener = MakeGuid("{C27B49D8-7EDB-4B7A-AF43-AC7B26B29AD8}");
inline constexpr Guid IID_IEventListener = MakeGuid("{1EAA469B-468B-467C-9C03-5C13430E8A43}");
inline constexpr Guid IID_IWindowListener = MakeGuid("{F2FAD8D0-FE03-4F8E-86CF-FB475DB60064}");
inline constexpr Guid IID_IKeyboardListener = MakeGuid("{11A299AC-D86D-443D-AB37-84FDC4BC2F41}");
inline constexpr Guid IID_IScrollListener = MakeGuid("{CF031C12-C80C-478C-AC05-806D0E773E2B}");
inline constexpr Guid IID_ICommandListener = MakeGuid("{806B4CF2-1D1E-4224-9C28-4C6BB8F1D34E}");

} // namespace Common
