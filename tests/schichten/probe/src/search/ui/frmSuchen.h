/*
 * Forward-declares QWidget and frmSuchen, so a pointer can be named without either definition.
 */
#pragma once

class QWidget;
class frmSuchen;
