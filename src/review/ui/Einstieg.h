#pragma once

class QWidget;
class Lernplan;
class Umgebung;

// The windows of the review subsystem that the shell opens.
