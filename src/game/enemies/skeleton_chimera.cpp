// Chimera: swaps one attachment of a skeleton at start (a creature variant's
// body, crown or weapon) without a skeleton of its own.
#include "game/enemies/ranged_common.h"
#include "platform/reflect.h"
#include "platform/skeleton.h"

namespace kv {

class Chimera : public Component {
public:
    std::string skeletonDataSource;
    std::string attachmentPath;
    std::string targetSlot;

    void Start() override {
        auto* renderer = GetComponent<SkeletonAnimation>();
        if (!renderer) {
            enemies::ReportOnce(gameObject(), "Chimera needs a SkeletonAnimation on its object");
            return;
        }
        const std::string source =
            skeletonDataSource.empty() ? renderer->skeletonDataAsset : skeletonDataSource;
        auto data = Skeletons::Load(source);
        SkeletonSlot* slot = renderer->FindSlot(targetSlot);
        const SkeletonAttachment* a =
            data ? data->FindAttachment(targetSlot, attachmentPath) : nullptr;
        if (!slot || !a) {
            enemies::ReportOnce(gameObject(), "Chimera: no slot '" + targetSlot +
                                                  "' with attachment '" + attachmentPath +
                                                  "' in skeleton '" + source + "'");
            return;
        }
        // The attachment lives in the cached data, which outlives the scene.
        data_ = data;
        slot->SetAttachment(a);
        renderer->Pose();
    }

    static void Reflect(ClassBuilder& b) {
        b.field("skeletonDataSource", &Chimera::skeletonDataSource)
            .field("attachmentPath", &Chimera::attachmentPath)
            .field("targetSlot", &Chimera::targetSlot);
    }

private:
    std::shared_ptr<const SkeletonData> data_;
};

KV_COMPONENT(Chimera);

}  // namespace kv
