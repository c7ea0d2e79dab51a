/*
 * Holds the game's wording in a table fixed at build time, one row per key and one column per
 * language, and answers lookups by plain indexing. A key's number is its row and the language's
 * index is its column, so nothing is searched; three static assertions stop the build when that
 * layout is broken. The one piece of changing state is the current language, which Use sets and
 * which the one-argument Get, and Format through it, read at each call. Fill works apart from the
 * table: it copies a pattern and puts values in at its numbered marks, and Format joins the two.
 */
#include "game/core/Texts.hpp"

#include <array>

namespace {
// English, German, French, Spanish, Russian: the order of Language. Markup tags stand in every
// language as in English; French puts a no-break space (U+00A0) before ! ? and :.
struct Row {
    // Lookups go by index and do not read this. It is here for EveryRowInPlace, which compares it
    // with the row's position, so that a misplaced row fails the build instead of showing the
    // wrong text.
    TextKey key;
    // One pointer per language, to a string literal that lasts as long as the program, which is
    // why Get can hand out views without copying. A row with too few entries still compiles here,
    // with the rest set to null; EveryEntryWritten is what catches it. An entry too many is
    // refused by the compiler itself.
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
    {TextKey::Share, {"Share", "Teilen", "Partager", "Enviar", "Снимок"}},
    {TextKey::Ranks, {"Ranks", "Ränge", "Scores", "Ranking", "Рейтинг"}},
    {TextKey::Awards, {"Awards", "Erfolge", "Succès", "Logros", "Награды"}},
    {TextKey::Stats, {"Stats", "Verlauf", "Stats", "Datos", "Итоги"}},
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

    {TextKey::BestRuns,
     {"<b>Best runs</b>", "<b>Beste Flüge</b>", "<b>Meilleurs vols</b>", "<b>Mejores vuelos</b>",
      "<b>Лучшие полёты</b>"}},
    {TextKey::PlaceHeading, {"#", "#", "#", "#", "№"}},
    {TextKey::ScoreHeading, {"Score", "Punkte", "Score", "Puntos", "Очки"}},
    {TextKey::StagesHeading, {"Stages", "Etappen", "Étapes", "Etapas", "Этапы"}},
    {TextKey::DateHeading, {"Date", "Datum", "Date", "Fecha", "Дата"}},
    {TextKey::NoRunsYet,
     {"No runs yet: your best runs will show here", "Noch keine Flüge: Hier stehen bald deine besten",
      "Aucun vol pour l’instant\u00a0: tes meilleurs vols seront ici", "Aún no hay vuelos: aquí verás los mejores",
      "Полётов пока нет: здесь будут лучшие"}},
    {TextKey::DailyBest,
     {"Today's lane: best {0}, {1} tries", "Heutige Bahn: Bestwert {0}, {1} Versuche",
      "Couloir du jour\u00a0: record {0}, {1} essais", "Carril del día: récord {0}, {1} intentos",
      "Трасса дня: рекорд {0}, попыток: {1}"}},
    {TextKey::DailyNotFlown,
     {"Today's lane: not flown yet", "Heutige Bahn: noch nicht geflogen", "Couloir du jour\u00a0: pas encore volé",
      "Carril del día: aún sin volar", "Трасса дня: ещё не пройдена"}},
    {TextKey::DailyLaneButton, {"Daily", "Tagesflug", "Du jour", "Del día", "Дневной"}},
    {TextKey::DailyGhost, {"Daily ghost", "Geisterschiff", "Fantôme du jour", "Fantasma diario", "Призрак дня"}},
    // The marks must be the first letters of the legend's words in the same language.
    {TextKey::StageLegend,
     {"F flight school  S space  A asteroids  W warp  B battle", "F Flugschule  R Raum  A Asteroiden  W Warp  K Kampf",
      "P pilotage  E espace  A astéroïdes  D distorsion  C combat",
      "E escuela  C cosmos  A asteroides  W warp  B batalla", "Ш школа  К космос  А астероиды  В варп  Б бой"}},
    {TextKey::MarkSpace, {"S", "R", "E", "C", "К"}},
    {TextKey::MarkAsteroids, {"A", "A", "A", "A", "А"}},
    {TextKey::MarkWarp, {"W", "W", "D", "W", "В"}},
    {TextKey::MarkBattle, {"B", "K", "C", "B", "Б"}},
    {TextKey::MarkFlightSchool, {"F", "F", "P", "E", "Ш"}},
    {TextKey::AchievementsTitle,
     {"<b>Achievements</b>", "<b>Erfolge</b>", "<b>Succès</b>", "<b>Logros</b>", "<b>Достижения</b>"}},
    {TextKey::EarnedCount,
     {"{0} of {1} earned", "{0} von {1} erreicht", "{0} sur {1} obtenus", "{0} de {1} conseguidos",
      "Получено {0} из {1}"}},
    {TextKey::EarnedOn, {"Earned {0}", "Erreicht am {0}", "Obtenu le {0}", "Conseguido el {0}", "Получено {0}"}},
    {TextKey::NotYet, {"not yet", "noch nicht", "pas encore", "aún no", "ещё нет"}},
    {TextKey::YourRuns,
     {"<b>Your runs</b>", "<b>Deine Flüge</b>", "<b>Tes vols</b>", "<b>Tus vuelos</b>", "<b>Твои полёты</b>"}},
    {TextKey::RunAxis, {"run", "Flug", "vol", "vuelo", "полёт"}},
    {TextKey::BestMark, {"best", "Rekord", "record", "récord", "рекорд"}},
    {TextKey::FlyToSeeRuns,
     {"Fly a run to see it here", "Nach deinem ersten Flug steht er hier", "Fais un vol pour le voir ici",
      "Haz un vuelo para verlo aquí", "Соверши полёт, и он появится здесь"}},
    // Russian counts with a colon, which needs no plural forms of its own.
    {TextKey::SummaryOneRun,
     {"{0} run   average {1}   longest {2}", "{0} Flug   Schnitt {1}   längster {2}",
      "{0} vol   moyenne {1}   plus long {2}", "{0} vuelo   media {1}   más largo {2}",
      "Полётов: {0}   в среднем {1}   самый долгий {2}"}},
    {TextKey::SummaryRuns,
     {"{0} runs   average {1}   longest {2}", "{0} Flüge   Schnitt {1}   längster {2}",
      "{0} vols   moyenne {1}   plus long {2}", "{0} vuelos   media {1}   más largo {2}",
      "Полётов: {0}   в среднем {1}   самый долгий {2}"}},
    {TextKey::AchievementToast,
     {"Achievement: {0}", "Erfolg: {0}", "Succès\u00a0: {0}", "Logro: {0}", "Достижение: {0}"}},
    {TextKey::PictureSaved,
     {"Picture saved to\n{0}", "Bild gespeichert in\n{0}", "Image enregistrée dans\n{0}", "Imagen guardada en\n{0}",
      "Снимок сохранён в\n{0}"}},
    {TextKey::PictureNotSaved,
     {"The picture could not be saved in\n{0}", "Das Bild ließ sich nicht speichern in\n{0}",
      "Impossible d’enregistrer l’image dans\n{0}", "No se pudo guardar la imagen en\n{0}",
      "Не удалось сохранить снимок в\n{0}"}},
    {TextKey::PictureShareSheet,
     {"Choose where the picture goes", "Wähle, wohin das Bild geht", "Choisis où envoyer l’image",
      "Elige adónde enviar la imagen", "Выбери, куда отправить снимок"}},
    {TextKey::PictureDownloaded,
     {"Picture downloaded as\n{0}", "Bild heruntergeladen als\n{0}", "Image téléchargée sous\n{0}",
      "Imagen descargada como\n{0}", "Снимок скачан как\n{0}"}},
    {TextKey::SaveNotWritten,
     {"Progress not saved: {0}\nTrying again at the next save",
      "Fortschritt nicht gespeichert: {0}\nNeuer Versuch beim nächsten Speichern",
      "Progression non enregistrée : {0}\nNouvel essai au prochain enregistrement",
      "Progreso no guardado: {0}\nSe reintenta al guardar de nuevo",
      "Прогресс не сохранён: {0}\nНовая попытка при следующем сохранении"}},
    {TextKey::SaveHeldElsewhere,
     {"This save is open in another Starlane:\nplaying without saving",
      "Dieser Spielstand ist in einem anderen Starlane offen:\nSpiel ohne Speichern",
      "Cette sauvegarde est ouverte dans un autre Starlane :\npartie sans enregistrement",
      "Esta partida está abierta en otro Starlane:\njuegas sin guardar",
      "Это сохранение открыто в другом Starlane:\nигра без сохранения"}},
    {TextKey::SaveHeldQuestion,
     {"This save is open in another Starlane.\nTake it over here? The other one then stops saving.",
      "Dieser Spielstand ist in einem anderen Starlane offen.\nHier übernehmen? Das andere speichert dann nicht mehr.",
      "Cette sauvegarde est ouverte dans un autre Starlane.\nLa reprendre ici ? L’autre n’enregistre alors plus.",
      "Esta partida está abierta en otro Starlane.\n¿Tomarla aquí? El otro deja de guardar.",
      "Это сохранение открыто в другом Starlane.\nЗабрать его сюда? Другой перестанет сохранять."}},
    {TextKey::TakeOver, {"Take over", "Übernehmen", "Reprendre", "Tomar el control", "Забрать"}},
    {TextKey::PlayWithoutSaving,
     {"Play without saving", "Ohne Speichern spielen", "Jouer sans enregistrer", "Jugar sin guardar",
      "Играть без сохранения"}},
    {TextKey::SaveTakenOver,
     {"Another Starlane took this save over:\nprogress is no longer saved here",
      "Ein anderes Starlane hat den Spielstand übernommen:\nhier wird nicht mehr gespeichert",
      "Un autre Starlane a repris cette sauvegarde :\nplus rien n’est enregistré ici",
      "Otro Starlane tomó esta partida:\naquí ya no se guarda",
      "Другой Starlane забрал это сохранение:\nздесь больше не сохраняется"}},

    {TextKey::Paused, {"<b>Paused</b>", "<b>Pause</b>", "<b>Pause</b>", "<b>Pausa</b>", "<b>Пауза</b>"}},
    {TextKey::GoOn, {"Go on", "Weiter", "Continuer", "Seguir", "Продолжить"}},
    {TextKey::SoundOn, {"Sound on", "Ton an", "Activer le son", "Activar sonido", "Включить звук"}},
    {TextKey::SoundOff, {"Sound off", "Ton aus", "Couper le son", "Silenciar", "Выключить звук"}},
    {TextKey::TurnPhone,
     {"Turn your phone upright\nto play on", "Halte dein Handy aufrecht,\num weiterzuspielen",
      "Tiens ton téléphone droit\npour continuer", "Pon el móvil en vertical\npara seguir",
      "Поверни телефон вертикально,\nчтобы продолжить"}},
    {TextKey::GraphicsLost,
     {"The graphics stopped for a moment. The game is paused and comes back by itself; if it does not, reload the "
      "page.",
      "Die Grafik ist kurz ausgefallen. Das Spiel ist angehalten und kommt von selbst zurück; sonst lade die Seite "
      "neu.",
      "L’affichage s’est interrompu un instant. Le jeu est en pause et revient tout seul\u00a0; sinon, recharge la "
      "page.",
      "Los gráficos se detuvieron un momento. El juego está en pausa y volverá solo; si no, recarga la página.",
      "Графика ненадолго пропала. Игра на паузе и вернётся сама; если нет, перезагрузи страницу."}},
    {TextKey::NoWebGl,
     {"Starlane needs WebGL 2, which this browser does not offer now. Turn on hardware acceleration in the browser's "
      "settings, update the browser or try another one.",
      "Starlane braucht WebGL 2, das dieser Browser gerade nicht bietet. Schalte in den Einstellungen des Browsers die "
      "Hardwarebeschleunigung ein, aktualisiere ihn oder nimm einen anderen.",
      "Starlane a besoin de WebGL 2, que ce navigateur n’offre pas en ce moment. Active l’accélération matérielle dans "
      "ses réglages, mets-le à jour ou essaie un autre navigateur.",
      "Starlane necesita WebGL 2, que este navegador no ofrece ahora. Activa la aceleración por hardware en sus "
      "ajustes, actualízalo o prueba otro navegador.",
      "Для Starlane нужен WebGL 2, а этот браузер сейчас его не даёт. Включи аппаратное ускорение в настройках "
      "браузера, обнови его или попробуй другой."}},

    {TextKey::FirstFare, {"First fare", "Erste Fahrt", "Première course", "Primer viaje", "Первый рейс"}},
    {TextKey::FirstFareGoal,
     {"Deliver a space man to a station", "Bring einen Raumfahrer zu einer Station",
      "Dépose un astronaute à une station", "Lleva un astronauta a una estación", "Доставь космонавта на станцию"}},
    {TextKey::FullHouse, {"Full house", "Volles Haus", "Complet", "Lleno total", "Полный борт"}},
    {TextKey::FullHouseGoal,
     {"Carry five space men at once", "Hab fünf Raumfahrer zugleich an Bord", "Transporte cinq astronautes à la fois",
      "Lleva cinco astronautas a la vez", "Возьми на борт пятерых космонавтов"}},
    {TextKey::BigFare, {"Big fare", "Großer Lohn", "Grosse course", "Gran tarifa", "Крупный куш"}},
    {TextKey::BigFareGoal,
     {"Be paid 100 or more by one station", "Erhalte 100 oder mehr von einer Station",
      "Reçois 100 ou plus d’une station", "Cobra 100 o más en una estación", "Получи 100 или больше на одной станции"}},
    {TextKey::Ferryman, {"Ferryman", "Fährmann", "Passeur", "Barquero", "Перевозчик"}},
    {TextKey::FerrymanGoal,
     {"Deliver 100 space men in all", "Bring insgesamt 100 Raumfahrer ans Ziel", "Dépose 100 astronautes en tout",
      "Lleva 100 astronautas en total", "Доставь всего 100 космонавтов"}},
    {TextKey::Graduate, {"Graduate", "Absolvent", "Diplômé", "Graduado", "Выпускник"}},
    {TextKey::GraduateGoal,
     {"Finish the flight school", "Schließ die Flugschule ab", "Termine l’école de pilotage",
      "Termina la escuela de vuelo", "Окончи лётную школу"}},
    {TextKey::RockSteady,
     {"Rock steady", "Felsenfest", "Solide comme un roc", "Firme como una roca", "Твёрд как скала"}},
    {TextKey::RockSteadyGoal,
     {"Reach the asteroid field", "Erreiche das Asteroidenfeld", "Atteins le champ d’astéroïdes",
      "Llega al campo de asteroides", "Долети до поля астероидов"}},
    {TextKey::WarpSpeed, {"Warp speed", "Warpgeschwindigkeit", "Vitesse lumière", "Velocidad warp", "Варп-скорость"}},
    {TextKey::WarpSpeedGoal,
     {"Reach the warp", "Erreiche den Warp", "Atteins la distorsion", "Llega al salto warp", "Долети до варпа"}},
    {TextKey::IntoTheFire, {"Into the fire", "Ins Feuer", "Baptême du feu", "Bajo el fuego", "В самое пекло"}},
    {TextKey::IntoTheFireGoal,
     {"Reach the battle zone", "Erreiche die Kampfzone", "Atteins la zone de combat", "Llega a la zona de batalla",
      "Долети до зоны боя"}},
    {TextKey::TenThousand, {"Ten thousand", "Zehntausend", "Dix mille", "Diez mil", "Десять тысяч"}},
    {TextKey::TenThousandGoal,
     {"Score 10,000 points in a run", "Hol 10.000 Punkte in einem Flug", "Marque 10\u00a0000 points en un vol",
      "Consigue 10.000 puntos en un vuelo", "Набери 10\u00a0000 очков за полёт"}},
    {TextKey::HighFlyer, {"High flyer", "Überflieger", "As du pilotage", "As del vuelo", "Высокий полёт"}},
    {TextKey::HighFlyerGoal,
     {"Score 100,000 points in a run", "Hol 100.000 Punkte in einem Flug", "Marque 100\u00a0000 points en un vol",
      "Consigue 100.000 puntos en un vuelo", "Набери 100\u00a0000 очков за полёт"}},
    {TextKey::LongHaul, {"Long haul", "Langstrecke", "Long-courrier", "Larga distancia", "Дальний рейс"}},
    {TextKey::LongHaulGoal,
     {"Fly one run past ten minutes", "Flieg länger als zehn Minuten am Stück", "Vole plus de dix minutes d’affilée",
      "Vuela más de diez minutos seguidos", "Продержись в полёте дольше десяти минут"}},
    {TextKey::CloseCall, {"Close call", "Knapp vorbei", "De justesse", "Por los pelos", "На волоске"}},
    {TextKey::CloseCallGoal,
     {"Let the shield take a hit", "Lass den Schild einen Treffer abfangen", "Laisse le bouclier encaisser un coup",
      "Deja que el escudo reciba un golpe", "Пусть щит примет удар"}},
    {TextKey::TuneUp, {"Tune-up", "Tuning", "Mise au point", "Puesta a punto", "Тюнинг"}},
    {TextKey::TuneUpGoal,
     {"Buy an upgrade in the shop", "Kauf ein Upgrade im Shop", "Achète une amélioration à la boutique",
      "Compra una mejora en la tienda", "Купи улучшение в магазине"}},
    {TextKey::TopOfTheLine, {"Top of the line", "Vollausstattung", "Haut de gamme", "Gama alta", "Всё включено"}},
    {TextKey::TopOfTheLineGoal,
     {"Buy every upgrade", "Kauf alle Upgrades", "Achète toutes les améliorations", "Compra todas las mejoras",
      "Купи все улучшения"}},
    {TextKey::Regular, {"Regular", "Stammgast", "Habitué", "Habitual", "Завсегдатай"}},
    {TextKey::RegularGoal,
     {"Fly 25 runs", "Absolviere 25 Flüge", "Fais 25 vols", "Haz 25 vuelos", "Соверши 25 полётов"}},
    {TextKey::NotEnough, {"Need more", "Zu wenig", "Pas assez", "Falta", "Мало"}},
    {TextKey::NoConnection,
     {"<b>No connection</b>", "<b>Keine Verbindung</b>", "<b>Pas de connexion</b>", "<b>Sin conexión</b>",
      "<b>Нет связи</b>"}},
    {TextKey::GameServices,
     {"<b>Game services</b>", "<b>Spieldienste</b>", "<b>Services de jeu</b>", "<b>Servicios de juego</b>",
      "<b>Игровые сервисы</b>"}},
    {TextKey::LessonSteer,
     {"Hold and drag to steer", "Halten und ziehen zum Lenken", "Maintiens et glisse pour diriger",
      "Mantén y arrastra para dirigir", "Зажми и веди, чтобы рулить"}},
    {TextKey::LessonPickUp,
     {"Fly over the space men to pick them up", "Flieg über die Raumfahrer, um sie aufzunehmen",
      "Survole les astronautes pour les prendre", "Pasa sobre los astronautas para recogerlos",
      "Пролети над космонавтами, чтобы взять их"}},
    {TextKey::LessonDeliver,
     {"Fly onto the station to deliver them", "Flieg auf die Station, um sie abzusetzen",
      "Pose-toi sur la station pour les déposer", "Vuela a la estación para dejarlos",
      "Влети на станцию, чтобы высадить их"}},
    {TextKey::DemoClickToPlay,
     {"DEMO — click to play", "DEMO — klicken zum Spielen", "DÉMO — clique pour jouer", "DEMO — haz clic para jugar",
      "ДЕМО — щёлкни, чтобы играть"}},
    {TextKey::DemoNextRunYours,
     {"DEMO — the next run is yours", "DEMO — der nächste Flug gehört dir", "DÉMO — le prochain vol est à toi",
      "DEMO — el próximo vuelo es tuyo", "ДЕМО — следующий полёт твой"}},
    {TextKey::ReplaySpeed,
     {"REPLAY {0}x — keys 1, 2, 4: speed", "WIEDERGABE {0}x — Tasten 1, 2, 4: Tempo",
      "REPLAY {0}x — touches 1, 2, 4\u00a0: vitesse", "REPETICIÓN {0}x — teclas 1, 2, 4: velocidad",
      "ПОВТОР {0}x — клавиши 1, 2, 4: скорость"}},
    {TextKey::ReplayEnd,
     {"REPLAY — the end", "WIEDERGABE — Ende", "REPLAY — fin", "REPETICIÓN — fin", "ПОВТОР — конец"}},
    {TextKey::Seconds, {"{0}s", "{0}s", "{0}s", "{0}s", "{0}с"}},
};

// These do not change with the current language, so they stand outside kTable, in the same order
// of Language. The static assertions below do not look at this array, so a new language needs its
// name added here by hand: a short list compiles and leaves a null pointer, from which a
// string_view must not be built.
constexpr std::array<const char*, kLanguageCount> kNativeNames{"English", "Deutsch", "Français", "Español", "Русский"};

// Compares each row's key, as a number, with its index. With the Tagline row missing, Loading (2)
// would stand at index 1 and the answer would be false; two swapped rows or a key used twice fail
// in the same way. Rows missing from the end go unnoticed here, since the loop runs over the rows
// that exist; the assertion on the size covers those.
constexpr bool EveryRowInPlace() {
    // The bound is the table's own size, not kTextCount, so a table shorter than the enum is not
    // read past its end.
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (static_cast<std::size_t>(kTable[i].key) != i) return false;
    return true;
}

// Looks in each row for a null pointer or an empty string. Null comes from a row with too few
// entries, for example after a language is added and kLanguageCount grows: the new column must
// then be filled before the game builds again. A text of spaces alone passes, and so does a
// translation still in English.
constexpr bool EveryEntryWritten() {
    // The null test has to come before the read of the first character. Reading through a null
    // pointer is not allowed in a constant expression, so the build would stop with an evaluation
    // error instead of the assertion's message.
    for (const Row& row : kTable)
        for (const char* text : row.text)
            if (!text || !*text) return false;
    return true;
}

// Works together with the check on the order: equal sizes rule out a missing tail, and matching
// positions rule out a gap or a swap before it. Without the last row, Seconds, the other rows
// would still be in place, and Get(TextKey::Seconds) would read past the table.
static_assert(std::size(kTable) == kTextCount, "every key has its row");
// Get depends on this for its cast from key to index. When it fails after an edit, the enum and
// the table were changed at different spots. The achievements' keys also follow AchievementList,
// so there the row is the side to move.
static_assert(EveryRowInPlace(), "the rows stand in the order of TextKey");
// Lets Get build a string_view straight from the pointer with no null test at run time; a
// string_view made from a null pointer is undefined behaviour.
static_assert(EveryEntryWritten(), "every row has a text in every language");

// Shared by the whole process but not visible outside this source: Use writes it, and Current and
// the one-argument Get read it. It has no lock, so Use must not run at the same time as a lookup
// on another thread.
Language current = Language::English;
}  // namespace

namespace Texts {

// Changes the answer of later lookups and nothing else. Views and strings fetched before still
// hold the earlier language, so code that keeps a text on show has to fetch it again after a
// switch.
void Use(Language language) { current = language; }

// Returned by value, so a caller that switches the language for a moment can keep the result and
// hand it back to Use.
Language Current() { return current; }

// Reads the language anew on each call. The two-argument form is the one for a text that must be
// in a given language whatever the current one is.
std::string_view Get(TextKey key) { return Get(key, current); }

// Neither searches nor allocates. The view covers the literal up to its terminating zero, and its
// size counts bytes, not letters: in UTF-8 the Spanish text for On, "Sí", has two letters and
// three bytes.
std::string_view Get(TextKey key, Language language) {
    // Neither subscript is checked. TextKey::Count casts to one past the last row and must not be
    // passed in, and the language must be one that has a column. TextKey::Tagline is 1, for
    // example, so the second row answers and the language picks the entry within it.
    return kTable[static_cast<std::size_t>(key)].text[IndexOf(language)];
}

// Takes the language asked about and leaves the current one alone, so a list of languages can be
// built without calling Use. The subscript is as unchecked as those in Get.
std::string_view NativeName(Language language) { return kNativeNames[IndexOf(language)]; }

// Goes over the pattern once from left to right: an ordinary byte is copied, and a mark is
// replaced by its value and skipped. With the values 3 and 15, "{0} of {1} earned" becomes "3 of
// 15 earned". A value may be used twice or not at all, without an error. Inserted values are not
// scanned again, so a file name that contains "{1}" comes through unchanged. A mark has a single
// digit: "{10}" is copied as it stands.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    // A first guess at the length. The string grows by itself when the values are longer than the
    // three bytes of the marks they replace.
    text.reserve(pattern.size());
    // Stepping by bytes does not harm accented or Cyrillic texts: in UTF-8 each byte of a
    // multi-byte letter is 0x80 or above, so none can be taken for a brace or a digit.
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        // Where the digit of a mark would stand, with the closing brace one further. At the last
        // byte of the pattern this already equals the size, so it must be checked before it is
        // used to read.
        const std::size_t number = at + 1;
        // The range test stands before the reads and short-circuits them, so a pattern that ends
        // in "{" or "{0" is copied literally and nothing past its end is read. In "Earned {0}",
        // which has 10 bytes, the brace is at 7 and the digit at 8; 8 + 1 < 10 holds, so a mark at
        // the very end still counts.
        const bool mark = pattern[at] == '{' && number + 1 < pattern.size() && pattern[number] >= '0' &&
                          pattern[number] <= '9' && pattern[number + 1] == '}';
        // An ordinary byte gets values.size(), the first number that names no value, so the one
        // test below handles both plain text and a mark without a value. With two values, "{1}"
        // gives 1 and is replaced, while "{2}" gives 2 and is left.
        const std::size_t index = mark ? static_cast<std::size_t>(pattern[number] - '0') : values.size();
        if (index >= values.size()) {
            // Copies just this one byte, even when it opens a mark with no value: the digit and
            // the closing brace then come round as ordinary bytes, and the mark ends up whole in
            // the result. With an empty list of values the pattern therefore comes back unchanged.
            text += pattern[at];
            continue;
        }
        // An initializer_list has no subscript of its own, hence the pointer from begin(). The
        // index is below values.size() here, since the test above turns the others away. An empty
        // value simply removes its mark.
        text += values.begin()[index];
        // Moves to the closing brace, and the loop's own increment then steps past it: a mark at 7
        // sets `at` to 9, and the next byte read is at 10. One more would swallow the character
        // after the mark, such as the s in "{0}s".
        at = number + 1;
    }
    return text;
}

// Looks the pattern up in the language current at the call and returns a string of its own, which
// a later Use does not alter. The values are read before the call returns, so temporaries made in
// the argument list are fine. They go in as given: numbers and dates must already be text in the
// form wanted.
std::string Format(TextKey key, std::initializer_list<std::string_view> values) { return Fill(Get(key), values); }

}  // namespace Texts
