#pragma once
// The coin shop's screen, built in code: its canvas (sort order 20), the GUI_ShopCoins component, one
// page with the title, the three offer tiles in the table's order ("Button_TradeCoins4Shields_0" .. _2:
// a turning coin, the price, a shield and the shields it buys, and a flash), the close button
// ("Button_Close") and the panel "shopcoins" (with the coin strip under it). It starts hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Helixor {

engine::GameObject& BuildShopCoinsScreen(engine::Transform& parent);

}  // namespace Helixor
