#include "game/core/Texts.hpp"

#include <array>

namespace {
// English, German, French, Spanish, Russian: the order of Language. Markup tags stand in every
// language as in English; French puts a no-break space (U+00A0) before ! ? and :.
struct Row {
    TextKey key;
    std::array<const char*, kLanguageCount> text;
};

constexpr Row kTable[] = {
    {TextKey::Title, {"<b>STARLANE</b>", "<b>STARLANE</b>", "<b>STARLANE</b>", "<b>STARLANE</b>", "<b>STARLANE</b>"}},
    {TextKey::Tagline,
     {"carry the space men home", "bring die Raumfahrer heim", "ramène les astronautes chez eux",
      "lleva a los astronautas a casa", "доставь космонавтов домой"}},
    {TextKey::Loading, {"<i>loading</i>", "<i>lädt</i>", "<i>chargement</i>", "<i>cargando</i>", "<i>загрузка</i>"}},
    {TextKey::HoldToFly,
     {"<b>HOLD TO FLY</b>", "<b>HALTEN ZUM FLIEGEN</b>", "<b>MAINTENIR POUR VOLER</b>", "<b>MANTÉN PARA VOLAR</b>",
      "<b>ЗАЖМИ И ЛЕТИ</b>"}},
    {TextKey::WatchVideo, {"watch video", "Video ansehen", "voir la vidéo", "ver vídeo", "смотреть видео"}},
    {TextKey::Shop, {"Shop", "Shop", "Boutique", "Tienda", "Магазин"}},
    {TextKey::Settings, {"Settings", "Optionen", "Réglages", "Ajustes", "Настройки"}},
    {TextKey::Share, {"Share", "Teilen", "Partager", "Compartir", "Поделиться"}},
    {TextKey::Ranks, {"Ranks", "Ränge", "Scores", "Ranking", "Рейтинг"}},
    {TextKey::Awards, {"Awards", "Erfolge", "Succès", "Logros", "Награды"}},
    {TextKey::SignIn, {"Sign in", "Anmelden", "Compte", "Entrar", "Войти"}},
    {TextKey::Rate, {"Rate", "Bewerten", "Noter", "Valorar", "Оценить"}},
    {TextKey::Stats, {"Stats", "Statistik", "Stats", "Datos", "Итоги"}},
    {TextKey::NoVideo,
     {"No video available right now", "Gerade ist kein Video verfügbar", "Aucune vidéo disponible pour l’instant",
      "Ahora no hay ningún vídeo disponible", "Сейчас нет доступных видео"}},

    {TextKey::RunOver,
     {"<b>Run over</b>", "<b>Flug beendet</b>", "<b>Fin du vol</b>", "<b>Fin del vuelo</b>", "<b>Полёт окончен</b>"}},
    {TextKey::ScoreCaption, {"score", "Punkte", "score", "puntos", "очки"}},
    {TextKey::CashCaption, {"Cash", "Geld", "Argent", "Dinero", "Деньги"}},
    {TextKey::BestCaption, {"Best", "Rekord", "Record", "Récord", "Рекорд"}},
    {TextKey::NewRecord,
     {"<b><i>New record!</i></b>", "<b><i>Neuer Rekord!</i></b>", "<b><i>Nouveau record\u00a0!</i></b>",
      "<b><i>¡Nuevo récord!</i></b>", "<b><i>Новый рекорд!</i></b>"}},
    {TextKey::Ok, {"OK", "OK", "OK", "Aceptar", "ОК"}},
    {TextKey::RunCash,
     {"<b>Run cash</b>", "<b>Flugeinnahmen</b>", "<b>Gains du vol</b>", "<b>Ganancias del vuelo</b>",
      "<b>Заработок за полёт</b>"}},
    {TextKey::Earned, {"Earned", "Verdient", "Gagné", "Ganado", "Заработано"}},
    {TextKey::WithVideo, {"With a video", "Mit Video", "Avec une vidéo", "Con un vídeo", "С видео"}},
    {TextKey::DoubleIt, {"Double it", "Verdoppeln", "Doubler", "Duplicar", "Удвоить"}},
    {TextKey::NoThanks, {"No, thanks", "Nein, danke", "Non merci", "No, gracias", "Нет, спасибо"}},
    {TextKey::DailyReward,
     {"<b>Daily reward</b>", "<b>Tagesbelohnung</b>", "<b>Récompense du jour</b>", "<b>Premio diario</b>",
      "<b>Награда дня</b>"}},
    {TextKey::Collect, {"Collect", "Abholen", "Récupérer", "Recoger", "Забрать"}},
    {TextKey::Retry, {"Retry", "Erneut versuchen", "Réessayer", "Reintentar", "Повторить"}},
    {TextKey::PlayOffline,
     {"Play offline", "Offline spielen", "Jouer hors ligne", "Jugar sin conexión", "Играть офлайн"}},
    {TextKey::NoInternet,
     {"No connection to the internet.", "Keine Verbindung zum Internet.", "Pas de connexion à Internet.",
      "No hay conexión a internet.", "Нет подключения к интернету."}},
    {TextKey::NoServices,
     {"Game services are not available.", "Spieldienste sind nicht verfügbar.", "Services de jeu indisponibles.",
      "Los servicios de juego no están disponibles.", "Игровые сервисы недоступны."}},

    {TextKey::FlightSchool,
     {"<b>Flight school</b>", "<b>Flugschule</b>", "<b>École de pilotage</b>", "<b>Escuela de vuelo</b>",
      "<b>Лётная школа</b>"}},
    {TextKey::OpenSpace,
     {"<b>Open space</b>", "<b>Freier Raum</b>", "<b>Espace libre</b>", "<b>Espacio abierto</b>",
      "<b>Открытый космос</b>"}},
    {TextKey::AsteroidField,
     {"<b>Asteroid field</b>", "<b>Asteroidenfeld</b>", "<b>Champ d’astéroïdes</b>", "<b>Campo de asteroides</b>",
      "<b>Поле астероидов</b>"}},
    {TextKey::Warp, {"<b>Warp</b>", "<b>Warp</b>", "<b>Distorsion</b>", "<b>Salto warp</b>", "<b>Варп</b>"}},
    {TextKey::BattleZone,
     {"<b>Battle zone</b>", "<b>Kampfzone</b>", "<b>Zone de combat</b>", "<b>Zona de batalla</b>", "<b>Зона боя</b>"}},

    {TextKey::Garage, {"<b>Garage</b>", "<b>Hangar</b>", "<b>Hangar</b>", "<b>Hangar</b>", "<b>Ангар</b>"}},
    {TextKey::ShopHint,
     {"Spend your cash on upgrades: tap <b>Buy</b>", "Gib dein Geld für Upgrades aus: tippe <b>Kaufen</b>",
      "Améliore ton vaisseau\u00a0: touche <b>Acheter</b>", "Mejora tu nave: toca <b>Comprar</b>",
      "Трать деньги на улучшения: жми <b>Купить</b>"}},
    {TextKey::Buy, {"Buy", "Kaufen", "Acheter", "Comprar", "Купить"}},
    {TextKey::Back, {"Back", "Zurück", "Retour", "Volver", "Назад"}},
    {TextKey::Max, {"max", "max", "max", "máx", "макс"}},
    {TextKey::MainEngine, {"Main engine", "Haupttriebwerk", "Moteur principal", "Motor principal", "Двигатель"}},
    {TextKey::SideThrusters,
     {"Side thrusters", "Seitendüsen", "Propulseurs latéraux", "Propulsores laterales", "Боковые дюзы"}},
    {TextKey::ReverseThrusters,
     {"Reverse thrusters", "Bremsdüsen", "Rétrofusées", "Retropropulsores", "Тормозные дюзы"}},
    {TextKey::Acceleration, {"Acceleration", "Beschleunigung", "Accélération", "Aceleración", "Ускорение"}},
    {TextKey::Hull, {"Hull", "Rumpf", "Coque", "Casco", "Корпус"}},
    {TextKey::RoomToFallBack,
     {"Room to fall back", "Raum nach hinten", "Marge de recul", "Margen de retroceso", "Запас отхода"}},
    {TextKey::Shield, {"Shield", "Schild", "Bouclier", "Escudo", "Щит"}},
    {TextKey::Magnet, {"Magnet", "Magnet", "Aimant", "Imán", "Магнит"}},
    {TextKey::ScoreX2, {"Score x2", "Punkte x2", "Score x2", "Puntos x2", "Очки x2"}},

    {TextKey::Music, {"Music", "Musik", "Musique", "Música", "Музыка"}},
    {TextKey::Effects, {"Effects", "Effekte", "Effets", "Efectos", "Эффекты"}},
    {TextKey::Vibration, {"Vibration", "Vibration", "Vibration", "Vibración", "Вибрация"}},
    {TextKey::ReducedMotion,
     {"Reduced motion", "Weniger Bewegung", "Mouvements réduits", "Menos movimiento", "Меньше движения"}},
    {TextKey::LanguageCaption, {"Language", "Sprache", "Langue", "Idioma", "Язык"}},
    {TextKey::On, {"On", "An", "Oui", "Sí", "Вкл."}},
    {TextKey::Off, {"Off", "Aus", "Non", "No", "Выкл."}},
    {TextKey::ResetProgress,
     {"Reset progress", "Fortschritt löschen", "Effacer la progression", "Borrar el progreso", "Сбросить прогресс"}},
    {TextKey::ResetQuestion,
     {"Start again from the beginning?\nYour bank, upgrades and best score\nwill be gone.",
      "Wirklich von vorn beginnen?\nGeld, Upgrades und Rekord\ngehen verloren.",
      "Tout recommencer depuis le début\u00a0?\nTon argent, tes améliorations\net ton record seront perdus.",
      "¿Empezar de nuevo desde el principio?\nPerderás tu dinero, tus mejoras\ny tu récord.",
      "Начать всё сначала?\nДеньги, улучшения и рекорд\nбудут потеряны."}},
    {TextKey::Reset, {"Reset", "Löschen", "Effacer", "Borrar", "Сбросить"}},
    {TextKey::Cancel, {"Cancel", "Abbrechen", "Annuler", "Cancelar", "Отмена"}},
};

constexpr std::array<const char*, kLanguageCount> kNativeNames{"English", "Deutsch", "Français", "Español", "Русский"};

constexpr bool EveryRowInPlace() {
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (static_cast<std::size_t>(kTable[i].key) != i) return false;
    return true;
}

constexpr bool EveryEntryWritten() {
    for (const Row& row : kTable)
        for (const char* text : row.text)
            if (!text || !*text) return false;
    return true;
}

static_assert(std::size(kTable) == kTextCount, "every key has its row");
static_assert(EveryRowInPlace(), "the rows stand in the order of TextKey");
static_assert(EveryEntryWritten(), "every row has a text in every language");

Language current = Language::English;

std::size_t IndexOf(Language language) { return static_cast<std::size_t>(language); }
}  // namespace

namespace Texts {

void Use(Language language) { current = language; }

Language Current() { return current; }

std::string_view Get(TextKey key) { return Get(key, current); }

std::string_view Get(TextKey key, Language language) {
    return kTable[static_cast<std::size_t>(key)].text[IndexOf(language)];
}

std::string_view NativeName(Language language) { return kNativeNames[IndexOf(language)]; }

}  // namespace Texts
