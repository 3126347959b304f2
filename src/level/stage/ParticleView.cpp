/*
 * Draws the controller's particles as textured scene graph nodes. Each advanced signal schedules
 * an update, and the paint step then uploads textures for new arts, poses one sprite per particle
 * and deletes the surplus. Sprites carry no identity: they are reused in list order, so any of
 * them may show a different particle in the next frame.
 */
#include "level/stage/ParticleView.h"

#include "framework/art/ArtProvider.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

namespace brivane {
namespace {

/// Owns the textures, so that they go when the scene graph does. Under a plain node the software
/// renderer would lose the item's position.
struct ParticleRoot final : QSGTransformNode {
    // In the same order as the source's arts, so a particle's art index finds its texture. Sprites
    // only borrow these pointers.
    std::vector<std::unique_ptr<QSGTexture>> textures;
};

QSGNode* NewSprite(QQuickWindow& window, QSGTexture* texture) {
    QSGImageNode* image = window.createImageNode();
    image->setTexture(texture);
    // A unit square about the origin, so the pose's scale is the size in stage units and rotation
    // turns about the centre.
    image->setRect(-0.5, -0.5, 1, 1);
    image->setFiltering(QSGTexture::Linear);
    auto* sprite = new QSGTransformNode;
    sprite->appendChildNode(image);
    return sprite;
}

} // namespace

ParticleView::ParticleView(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt never calls updatePaintNode.
    setFlag(ItemHasContents);
}

void ParticleView::SetSource(InGameFxController* source) {
    if (source_)
        source_->disconnect(this);
    source_ = source;
    if (source)
        connect(source, &InGameFxController::advanced, this, &QQuickItem::update);
}

QSGNode* ParticleView::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = old ? static_cast<ParticleRoot*>(old) : new ParticleRoot;
    if (!source_)
        return root;

    // Runs with the GUI thread blocked, as Qt does for this call, so the particle and art lists
    // cannot change during the reading.
    auto* drawings = static_cast<ArtProvider*>(qmlEngine(this)->imageProvider("art"));
    while (root->textures.size() < source_->Arts().size()) {
        QSize size;
        const QImage image = drawings->requestImage(source_->Arts()[root->textures.size()], &size, {});
        root->textures.emplace_back(
            window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    }

    QSGNode* sprite = root->firstChild();
    for (const InGameFxController::Particle& particle : source_->Particles()) {
        QSGTexture* texture = root->textures[particle.art].get();
        if (!texture)
            continue;
        if (!sprite)
            root->appendChildNode(sprite = NewSprite(*window(), texture));
        // Compared first, so an unchanged texture does not mark the node for redrawing.
        if (auto* image = static_cast<QSGImageNode*>(sprite->firstChild()); image->texture() != texture)
            image->setTexture(texture);

        // The scale acts first, then the rotation, then the move. The y is negated because the
        // board's y points up and the item's points down.
        QTransform pose;
        const float size = particle.Size() * unit_;
        pose.translate(particle.position.x * unit_, -particle.position.y * unit_)
            .rotate(particle.rotation)
            .scale(size, size);
        static_cast<QSGTransformNode*>(sprite)->setMatrix(pose);
        sprite = sprite->nextSibling();
    }
    // Steps to the next sibling before deleting, since a deleted node can no longer name it.
    while (sprite)
        delete std::exchange(sprite, sprite->nextSibling());
    return root;
}

} // namespace brivane
