// The clinic settings read in more than one place, each named by its label in the settings window
// (core/settings_catalogue). They read the loaded value, which the loads trim; an on/off setting is
// read by Setup_Yes, a choice is the value's first character, a number its leading digits as Val
// reads them. Writers (the settings
// window, the loads) keep the code.
#pragma once
#include <QString>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"

namespace qel {

// 2 요양기관번호
inline QString Setting_InstitutionNo() { return Trim(Setup_Ary(2)); }
// 3 면허번호
inline QString Setting_LicenceNo() { return Trim(Setup_Ary(3)); }
// 4 사업자등록번호
inline QString Setting_BusinessNo() { return Trim(Setup_Ary(4)); }
// 6 병원명
inline QString Setting_ClinicName() { return Trim(Setup_Ary(6)); }
// 7 우편번호
inline QString Setting_ClinicPostCode() { return Trim(Setup_Ary(7)); }
// 8 소재지1
inline QString Setting_ClinicAddress1() { return Trim(Setup_Ary(8)); }
// 9 소재지2
inline QString Setting_ClinicAddress2() { return Trim(Setup_Ary(9)); }
// 10 전화번호
inline QString Setting_ClinicPhone() { return Trim(Setup_Ary(10)); }
// 11 원장명
inline QString Setting_DirectorName() { return Trim(Setup_Ary(11)); }
// 12 진료과
inline QString Setting_Department() { return Trim(Setup_Ary(12)); }
inline double Setting_DepartmentNo() { return Val(Setting_Department().left(2)); }
// 13 병원구분
inline QString Setting_InstitutionKind() { return Trim(Setup_Ary(13)); }
inline double Setting_InstitutionKindNo() { return Val(Setting_InstitutionKind().left(2)); }
// 14 진료실
inline QString Setting_Room() { return Trim(Setup_Ary(14)); }
inline double Setting_RoomNo() { return Val(Setting_Room().left(2)); }
// 15 본과 대기자 보기
inline QString Setting_OwnDeptWaiting() { return Trim(Setup_Ary(15)); }
inline bool Setting_OwnDeptWaitingOn() { return Setup_Yes(Setting_OwnDeptWaiting()); }
// 16 본진료실 대기자 보기
inline QString Setting_OwnRoomWaiting() { return Trim(Setup_Ary(16)); }
inline bool Setting_OwnRoomWaitingOn() { return Setup_Yes(Setting_OwnRoomWaiting()); }
// 19 최초 진료 일자
inline QString Setting_FirstVisitDate() { return Trim(Setup_Ary(19)); }
// 21 조합기호 데이타
inline QString Setting_InsurerDb() { return Trim(Setup_Ary(21)); }
// 22 병명자료 데이타
inline QString Setting_DiseaseDb() { return Trim(Setup_Ary(22)); }
// 23 수가자료 데이타
inline QString Setting_FeeDb() { return Trim(Setup_Ary(23)); }
// 26 환자신상 데이타
inline QString Setting_PersonDb() { return Trim(Setup_Ary(26)); }
// 28 대 기 자 데이타
inline QString Setting_WaitingDb() { return Trim(Setup_Ary(28)); }
// 29 입원정보 데이타
inline QString Setting_InpatientDb() { return Trim(Setup_Ary(29)); }
// 30 챠 트 데이타
inline QString Setting_ChartDb() { return Trim(Setup_Ary(30)); }
// 32 그라프챠트 데이타
inline QString Setting_GraphChartDb() { return Trim(Setup_Ary(32)); }
// 33 청 구 데이타
inline QString Setting_ClaimDb() { return Trim(Setup_Ary(33)); }
// 34 약속처방 데이타
inline QString Setting_SetOrderDb() { return Trim(Setup_Ary(34)); }
// 35 재고관리 데이타
inline QString Setting_StockDb() { return Trim(Setup_Ary(35)); }
// 36 심사 ERR 데이타
inline QString Setting_ReviewErrorDb() { return Trim(Setup_Ary(36)); }
// 38 기타검사 데이타
inline QString Setting_LabEtcDb() { return Trim(Setup_Ary(38)); }
// 40 화상(챠트그림) 디렉토리
inline QString Setting_ChartPictureFolder() { return Trim(Setup_Ary(40)); }
// 41 디스켓 청구 디렉토리
inline QString Setting_DiskClaimFolder() { return Trim(Setup_Ary(41)); }
// 42 E D I 청 구 디렉토리
inline QString Setting_EdiClaimFolder() { return Trim(Setup_Ary(42)); }
// 43 청 구 전 용 디렉토리
inline QString Setting_ClaimFolder() { return Trim(Setup_Ary(43)); }
// 45 화상자료 데이타
inline QString Setting_PictureDb() { return Trim(Setup_Ary(45)); }
// 47 종료시 백업 디렉토리1
inline QString Setting_ExitBackupFolder1() { return Trim(Setup_Ary(47)); }
// 71 일련번호로 챠트번호 사용
inline QString Setting_SerialChartNo() { return Trim(Setup_Ary(71)); }
// 72 종료시 백업 디렉토리2
inline QString Setting_ExitBackupFolder2() { return Trim(Setup_Ary(72)); }
// 73 Xray 데이타
inline QString Setting_XrayDb() { return Trim(Setup_Ary(73)); }
// 74 물리치료 데이타
inline QString Setting_PhysioDb() { return Trim(Setup_Ary(74)); }
// 76 디스켓(CD)청구 드라이브
inline QString Setting_DiskDrive() { return Trim(Setup_Ary(76)); }
// 77 디스켓청구 작성자성명
inline QString Setting_DiskWriterName() { return Trim(Setup_Ary(77)); }
// 78 디스켓청구 작성자주민번호
inline QString Setting_DiskWriterResident() { return Trim(Setup_Ary(78)); }
// 79 디스켓청구 청구인성명
inline QString Setting_DiskClaimantName() { return Trim(Setup_Ary(79)); }
// 100 예약환자 자동 대기자 등록
inline QString Setting_ReserveAutoWaiting() { return Trim(Setup_Ary(100)); }
// 102 챠트 암호
inline QString Setting_ChartPassword() { return Trim(Setup_Ary(102)); }
// 103 접수 암호
inline QString Setting_ReceptionPassword() { return Trim(Setup_Ary(103)); }
// 104 청구 암호
inline QString Setting_ClaimPassword() { return Trim(Setup_Ary(104)); }
// 110 한글병명 사용
inline QString Setting_KoreanDiseaseNames() { return Trim(Setup_Ary(110)); }
inline bool Setting_KoreanDiseaseNamesOn() { return Setup_Yes(Setting_KoreanDiseaseNames()); }
// 111 한글수가명 사용
inline QString Setting_KoreanFeeNames() { return Trim(Setup_Ary(111)); }
inline bool Setting_KoreanFeeNamesOn() { return Setup_Yes(Setting_KoreanFeeNames()); }
// 112 챠트 처음 위치
inline QString Setting_ChartStartPlace() { return Trim(Setup_Ary(112)); }
inline QString Setting_ChartStartPlaceChoice() { return Setting_ChartStartPlace().left(1); }
// 113 진료시작시간
inline QString Setting_DayStart() { return Trim(Setup_Ary(113)); }
// 114 진료 끝 시간
inline QString Setting_DayEnd() { return Trim(Setup_Ary(114)); }
// 115 토요일심야적용시간
inline QString Setting_SaturdayNightFrom() { return Trim(Setup_Ary(115)); }
// 117 대기자 계속 읽어오기
inline QString Setting_WaitingKeepReading() { return Trim(Setup_Ary(117)); }
// 118 접수에서 검사지시 대기자로
inline QString Setting_ExamOrderToWaiting() { return Trim(Setup_Ary(118)); }
inline bool Setting_ExamOrderToWaitingOn() { return Setup_Yes(Setting_ExamOrderToWaiting()); }
// 119 챠트화면에 병명칸 단순화
inline QString Setting_SimpleDiseaseColumn() { return Trim(Setup_Ary(119)); }
inline bool Setting_SimpleDiseaseColumnOn() { return Setup_Yes(Setting_SimpleDiseaseColumn()); }
// 132 챠트 병명 입력 방법
inline QString Setting_ChartDiseaseEntry() { return Trim(Setup_Ary(132)); }
inline double Setting_ChartDiseaseEntryNo() { return Val(Setting_ChartDiseaseEntry().left(2)); }
// 135 챠트 처방칸 자동 크기조절
inline QString Setting_OrderColumnAutoSize() { return Trim(Setup_Ary(135)); }
// 136 과거 챠트 색인 조건1
inline QString Setting_PastChartIndex1() { return Trim(Setup_Ary(136)); }
inline QString Setting_PastChartIndex1Choice() { return Setting_PastChartIndex1().left(1); }
// 137 과거 챠트 색인 조건2
inline QString Setting_PastChartIndex2() { return Trim(Setup_Ary(137)); }
inline QString Setting_PastChartIndex2Choice() { return Setting_PastChartIndex2().left(1); }
// 139 처방 프린트 조건
inline QString Setting_PrescriptionPrintMode() { return Trim(Setup_Ary(139)); }
inline QString Setting_PrescriptionPrintModeChoice() { return Setting_PrescriptionPrintMode().left(1); }
inline double Setting_PrescriptionPrintModeNo() { return Val(Setting_PrescriptionPrintMode().left(2)); }
// 140 처방 프린트 후 영수증 발급
inline QString Setting_ReceiptAfterPrescription() { return Trim(Setup_Ary(140)); }
inline double Setting_ReceiptAfterPrescriptionNo() { return Val(Setting_ReceiptAfterPrescription().left(2)); }
// 141 처방전 병명명 출력
inline QString Setting_PrescriptionDiseaseNames() { return Trim(Setup_Ary(141)); }
inline bool Setting_PrescriptionDiseaseNamesOn() { return Setup_Yes(Setting_PrescriptionDiseaseNames()); }
// 142 처방전 수납액 출력
inline QString Setting_PrescriptionReceived() { return Trim(Setup_Ary(142)); }
inline bool Setting_PrescriptionReceivedOn() { return Setup_Yes(Setting_PrescriptionReceived()); }
// 143 Pos Printer Line Skip 숫자
inline QString Setting_PosLineSkip() { return Trim(Setup_Ary(143)); }
inline double Setting_PosLineSkipValue() { return Val(Setting_PosLineSkip()); }
// 144 수납금액 절사 조건(외래)
inline QString Setting_OutpatientRounding() { return Trim(Setup_Ary(144)); }
inline double Setting_OutpatientRoundingNo() { return Val(Setting_OutpatientRounding().left(2)); }
// 149 챠트 슬립 용법 자동 넘김
inline QString Setting_SlipUsageAutoNext() { return Trim(Setup_Ary(149)); }
inline bool Setting_SlipUsageAutoNextOn() { return Setup_Yes(Setting_SlipUsageAutoNext()); }
// 151 청구-수가 유효조건 적용
inline QString Setting_ClaimFeeValidity() { return Trim(Setup_Ary(151)); }
inline QString Setting_ClaimFeeValidityChoice() { return Setting_ClaimFeeValidity().left(1); }
// 152 수가유효조건 검색 시기
inline QString Setting_FeeValidityWhen() { return Trim(Setup_Ary(152)); }
inline QString Setting_FeeValidityWhenChoice() { return Setting_FeeValidityWhen().left(1); }
// 153 진료비 수납화면
inline QString Setting_PaymentScreen() { return Trim(Setup_Ary(153)); }
inline QString Setting_PaymentScreenChoice() { return Setting_PaymentScreen().left(1); }
// 155 약가,수가 (나이,체중)적용
inline QString Setting_AgeWeightPricing() { return Trim(Setup_Ary(155)); }
// 158 처방전 시간 출력
inline QString Setting_PrescriptionTime() { return Trim(Setup_Ary(158)); }
inline bool Setting_PrescriptionTimeOn() { return Setup_Yes(Setting_PrescriptionTime()); }
// 159 보류환자 호출 안내
inline QString Setting_HeldPatientCallNotice() { return Trim(Setup_Ary(159)); }
inline bool Setting_HeldPatientCallNoticeOn() { return Setup_Yes(Setting_HeldPatientCallNotice()); }
// 160 청구 구분 금액
inline QString Setting_ClaimKindAmount() { return Trim(Setup_Ary(160)); }
inline double Setting_ClaimKindAmountValue() { return Val(Setting_ClaimKindAmount()); }
// 164 청구시 병명 본과 적용
inline QString Setting_ClaimDiseaseOwnDept() { return Trim(Setup_Ary(164)); }
inline bool Setting_ClaimDiseaseOwnDeptOn() { return Setup_Yes(Setting_ClaimDiseaseOwnDept()); }
// 165 백신만 처방시 자동 일반처리
inline QString Setting_VaccineOnlyGeneral() { return Trim(Setup_Ary(165)); }
inline bool Setting_VaccineOnlyGeneralOn() { return Setup_Yes(Setting_VaccineOnlyGeneral()); }
// 168 처방전 증상 출력 않함
inline QString Setting_PrescriptionNoSymptoms() { return Trim(Setup_Ary(168)); }
inline bool Setting_PrescriptionNoSymptomsOn() { return Setup_Yes(Setting_PrescriptionNoSymptoms()); }
// 191 좌우검사 대신 다른 명칭
inline QString Setting_SideTestName() { return Trim(Setup_Ary(191)); }
// 192 기초검사 대신 다른 명칭
inline QString Setting_BasicTestName() { return Trim(Setup_Ary(192)); }
// 194 안경처방전 프린터 선택
inline QString Setting_GlassesPrinter() { return Trim(Setup_Ary(194)); }
inline QString Setting_GlassesPrinterChoice() { return Setting_GlassesPrinter().left(1); }
// 197 수납대장에서 일반 제외
inline QString Setting_LedgerExcludeGeneral() { return Trim(Setup_Ary(197)); }
// 199 우진테크 Pos프린터 사용
inline QString Setting_PosPrinterWoojin() { return Trim(Setup_Ary(199)); }
inline QString Setting_PosPrinterWoojinChoice() { return Setting_PosPrinterWoojin().left(1); }
inline bool Setting_PosPrinterWoojinOn() { return Setup_Yes(Setting_PosPrinterWoojin()); }
// 200 투약일수로 초재진산정
inline QString Setting_DaysFirstVisit() { return Trim(Setup_Ary(200)); }
inline bool Setting_DaysFirstVisitOn() { return Setup_Yes(Setting_DaysFirstVisit()); }
// 201 자보 수가산정가 적용기준
inline QString Setting_CarFeeBasis() { return Trim(Setup_Ary(201)); }
inline double Setting_CarFeeBasisNo() { return Val(Setting_CarFeeBasis().left(2)); }
// 202 산재 수가산정가 적용기준
inline QString Setting_IndustrialFeeBasis() { return Trim(Setup_Ary(202)); }
inline double Setting_IndustrialFeeBasisNo() { return Val(Setting_IndustrialFeeBasis().left(2)); }
// 203 공상 수가산정가 적용기준
inline QString Setting_PublicFeeBasis() { return Trim(Setup_Ary(203)); }
inline double Setting_PublicFeeBasisNo() { return Val(Setting_PublicFeeBasis().left(2)); }
// 204 자동차보험 지정번호
inline QString Setting_CarInsuranceNo() { return Trim(Setup_Ary(204)); }
// 205 챠트 글자색을 반전색 사용
inline QString Setting_ChartInverseColours() { return Trim(Setup_Ary(205)); }
inline bool Setting_ChartInverseColoursOn() { return Setup_Yes(Setting_ChartInverseColours()); }
// 206 챠트에서 기타,좌우검사조건
inline QString Setting_ChartExamView() { return Trim(Setup_Ary(206)); }
inline QString Setting_ChartExamViewChoice() { return Setting_ChartExamView().left(1); }
// 208 챠트에서 PastHistory 작게
inline QString Setting_SmallPastHistory() { return Trim(Setup_Ary(208)); }
inline bool Setting_SmallPastHistoryOn() { return Setup_Yes(Setting_SmallPastHistory()); }
// 209 챠트에서 작은 그림 사용
inline QString Setting_ChartSmallPictures() { return Trim(Setup_Ary(209)); }
inline bool Setting_ChartSmallPicturesOn() { return Setup_Yes(Setting_ChartSmallPictures()); }
// 217 챠트에서 모음집 제목 없음
inline QString Setting_ChartNoBundleTitle() { return Trim(Setup_Ary(217)); }
inline bool Setting_ChartNoBundleTitleOn() { return Setup_Yes(Setting_ChartNoBundleTitle()); }
// 218 챠트에서 대기자 제목 없음
inline QString Setting_WaitingNoTitle() { return Trim(Setup_Ary(218)); }
// 231 본인부담금보기없음
inline QString Setting_NoCopayView() { return Trim(Setup_Ary(231)); }
// 234 처방입력시 Dos,Day 유지
inline QString Setting_KeepDoseDays() { return Trim(Setup_Ary(234)); }
inline bool Setting_KeepDoseDaysOn() { return Setup_Yes(Setting_KeepDoseDays()); }
// 235 반복처방시 명칭포함
inline QString Setting_RepeatWithNames() { return Trim(Setup_Ary(235)); }
inline bool Setting_RepeatWithNamesOn() { return Setup_Yes(Setting_RepeatWithNames()); }
// 239 처방전 주의사항 출력 않함
inline QString Setting_PrescriptionNoCautions() { return Trim(Setup_Ary(239)); }
inline bool Setting_PrescriptionNoCautionsOn() { return Setup_Yes(Setting_PrescriptionNoCautions()); }
// 242 주사제 오더 적색으로 출력
inline QString Setting_InjectionOrdersRed() { return Trim(Setup_Ary(242)); }
inline bool Setting_InjectionOrdersRedOn() { return Setup_Yes(Setting_InjectionOrdersRed()); }
// 243 검사 오더 적색으로 출력
inline QString Setting_LabOrdersRed() { return Trim(Setup_Ary(243)); }
inline bool Setting_LabOrdersRedOn() { return Setup_Yes(Setting_LabOrdersRed()); }
// 244 방사선 오더 적색으로 출력
inline QString Setting_XrayOrdersRed() { return Trim(Setup_Ary(244)); }
inline bool Setting_XrayOrdersRedOn() { return Setup_Yes(Setting_XrayOrdersRed()); }
// 245 물리치료오더 적색으로출력
inline QString Setting_PhysioOrdersRed() { return Trim(Setup_Ary(245)); }
inline bool Setting_PhysioOrdersRedOn() { return Setup_Yes(Setting_PhysioOrdersRed()); }
// 247 동일약 조제료 누적 않함.
inline QString Setting_SameDrugNoAccumulate() { return Trim(Setup_Ary(247)); }
inline bool Setting_SameDrugNoAccumulateOn() { return Setup_Yes(Setting_SameDrugNoAccumulate()); }
// 248 영수증출력화면 사용
inline QString Setting_ReceiptScreen() { return Trim(Setup_Ary(248)); }
// 249 영수증출력화면 데이타
inline QString Setting_ReceiptScreenDb() { return Trim(Setup_Ary(249)); }
// 250 화상 켑쳐보드 종류
inline QString Setting_CaptureBoard() { return Trim(Setup_Ary(250)); }
// 251 화상 켑쳐 호출명
inline QString Setting_CaptureProgram() { return Trim(Setup_Ary(251)); }
// 252 켑쳐키값(^Ctl,%Alt,+Shift)
inline QString Setting_CaptureKey() { return Trim(Setup_Ary(252)); }
// 254 화상자료 명칭부터 읽기
inline QString Setting_PictureNameFirst() { return Trim(Setup_Ary(254)); }
inline bool Setting_PictureNameFirstOn() { return Setup_Yes(Setting_PictureNameFirst()); }
// 255 Vision 데이타 디렉토리
inline QString Setting_VisionFolder() { return Trim(Setup_Ary(255)); }
// 260 메세지 전송 프로그램 사용
inline QString Setting_MessageProgram() { return Trim(Setup_Ary(260)); }
inline bool Setting_MessageProgramOn() { return Setup_Yes(Setting_MessageProgram()); }
// 261 대기자 시스템 사용
inline QString Setting_WaitingSystem() { return Trim(Setup_Ary(261)); }
inline bool Setting_WaitingSystemOn() { return Setup_Yes(Setting_WaitingSystem()); }
// 267 EDI 거래처 ID
inline QString Setting_EdiPartnerId() { return Trim(Setup_Ary(267)); }
// 268 EDI 문서 디렉토리
inline QString Setting_EdiFolder() { return Trim(Setup_Ary(268)); }
// 269 CD 청구
inline QString Setting_CdClaim() { return Trim(Setup_Ary(269)); }
inline bool Setting_CdClaimOn() { return Setup_Yes(Setting_CdClaim()); }
// 270 산재 의료기관 분류기호
inline QString Setting_IndustrialClass() { return Trim(Setup_Ary(270)); }
// 271 산부인과 데이타
inline QString Setting_ObstetricDb() { return Trim(Setup_Ary(271)); }
// 272 항목별금액 데이타
inline QString Setting_ItemAmountDb() { return Trim(Setup_Ary(272)); }
// 275 좌우검사 순서
inline QString Setting_SideTestOrder() { return Trim(Setup_Ary(275)); }
inline QString Setting_SideTestOrderChoice() { return Setting_SideTestOrder().left(1); }
// 277 초진시 기본창
inline QString Setting_FirstVisitPane() { return Trim(Setup_Ary(277)); }
inline QString Setting_FirstVisitPaneChoice() { return Setting_FirstVisitPane().left(1); }
// 278 공제 지정번호
inline QString Setting_MutualAidNo() { return Trim(Setup_Ary(278)); }
// 279 행위료 토요일심야가산 안함
inline QString Setting_NoSaturdayNightActs() { return Trim(Setup_Ary(279)); }
inline bool Setting_NoSaturdayNightActsOn() { return Setup_Yes(Setting_NoSaturdayNightActs()); }
// 280 월초 병명 지우기
inline QString Setting_MonthStartDiseaseClear() { return Trim(Setup_Ary(280)); }
inline bool Setting_MonthStartDiseaseClearOn() { return Setup_Yes(Setting_MonthStartDiseaseClear()); }
// 286 Hlo 자기코드 병명 사용
inline QString Setting_OwnDiseaseCodes() { return Trim(Setup_Ary(286)); }
inline bool Setting_OwnDiseaseCodesOn() { return Setup_Yes(Setting_OwnDiseaseCodes()); }
// 287 기타좌우 큰화면보기
inline QString Setting_ExamLargeView() { return Trim(Setup_Ary(287)); }
inline QString Setting_ExamLargeViewChoice() { return Setting_ExamLargeView().left(1); }
// 288 감추기 청구 않함
inline QString Setting_HiddenNoClaim() { return Trim(Setup_Ary(288)); }
inline bool Setting_HiddenNoClaimOn() { return Setup_Yes(Setting_HiddenNoClaim()); }
// 290 챠트에서 미수금관리
inline QString Setting_ChartReceivables() { return Trim(Setup_Ary(290)); }
inline bool Setting_ChartReceivablesOn() { return Setup_Yes(Setting_ChartReceivables()); }
// 291 제1진료실 명칭
inline QString Setting_Room1Name() { return Trim(Setup_Ary(291)); }
// 296 입원료 자동산정
inline QString Setting_WardFeeAuto() { return Trim(Setup_Ary(296)); }
inline bool Setting_WardFeeAutoOn() { return Setup_Yes(Setting_WardFeeAuto()); }
// 298 입원챠트 복사하기
inline QString Setting_InpatientChartCopy() { return Trim(Setup_Ary(298)); }
inline bool Setting_InpatientChartCopyOn() { return Setup_Yes(Setting_InpatientChartCopy()); }
// 299 검사장비연결
inline QString Setting_LabDeviceLink() { return Trim(Setup_Ary(299)); }
inline QString Setting_LabDeviceLinkChoice() { return Setting_LabDeviceLink().left(1); }
// 300 입원챠트 일괄입력
inline QString Setting_InpatientBatchEntry() { return Trim(Setup_Ary(300)); }
inline bool Setting_InpatientBatchEntryOn() { return Setup_Yes(Setting_InpatientBatchEntry()); }
// 301 증상입력 엎어쓰기
inline QString Setting_SymptomOverwrite() { return Trim(Setup_Ary(301)); }
inline bool Setting_SymptomOverwriteOn() { return Setup_Yes(Setting_SymptomOverwrite()); }
// 302 Dos,Day 일괄수정후다음줄로
inline QString Setting_DoseDaysNextLine() { return Trim(Setup_Ary(302)); }
inline bool Setting_DoseDaysNextLineOn() { return Setup_Yes(Setting_DoseDaysNextLine()); }
// 305 보류 수납대기에서 보기
inline QString Setting_HeldInPaymentWaiting() { return Trim(Setup_Ary(305)); }
inline bool Setting_HeldInPaymentWaitingOn() { return Setup_Yes(Setting_HeldInPaymentWaiting()); }
// 306 대기시간표시
inline QString Setting_WaitingTimeShown() { return Trim(Setup_Ary(306)); }
inline bool Setting_WaitingTimeShownOn() { return Setup_Yes(Setting_WaitingTimeShown()); }
// 308 동일 수가 사용 확인
inline QString Setting_SameFeeCheck() { return Trim(Setup_Ary(308)); }
inline bool Setting_SameFeeCheckOn() { return Setup_Yes(Setting_SameFeeCheck()); }
// 309 이비인후과검사 데이타
inline QString Setting_EntTestDb() { return Trim(Setup_Ary(309)); }
// 310 DRG 청구 디렉토리
inline QString Setting_DrgFolder() { return Trim(Setup_Ary(310)); }
// 311 진료카드사용
inline QString Setting_PatientCard() { return Trim(Setup_Ary(311)); }
// 313 전광판사용
inline QString Setting_DisplayBoard() { return Trim(Setup_Ary(313)); }
inline QString Setting_DisplayBoardChoice() { return Setting_DisplayBoard().left(1); }
// 315 다음대기자 표시 안함
inline QString Setting_NoNextWaiting() { return Trim(Setup_Ary(315)); }
inline bool Setting_NoNextWaitingOn() { return Setup_Yes(Setting_NoNextWaiting()); }
// 317 대기자에서 보류환자 우선
inline QString Setting_HeldFirst() { return Trim(Setup_Ary(317)); }
inline bool Setting_HeldFirstOn() { return Setup_Yes(Setting_HeldFirst()); }
// 320 분리청구 시작일자
inline QString Setting_SplitClaimFrom() { return Trim(Setup_Ary(320)); }
// 323 증상 처방 입력란 그리드
inline QString Setting_SymptomGrid() { return Trim(Setup_Ary(323)); }
inline QString Setting_SymptomGridChoice() { return Setting_SymptomGrid().left(1); }
// 325 접수구분 사용안함
inline QString Setting_NoReceptionClass() { return Trim(Setup_Ary(325)); }
inline bool Setting_NoReceptionClassOn() { return Setup_Yes(Setting_NoReceptionClass()); }
// 326 일반 환자 일률적 수납(%)
inline QString Setting_GeneralFlatRate() { return Trim(Setup_Ary(326)); }
inline double Setting_GeneralFlatRateValue() { return Val(Setting_GeneralFlatRate()); }
// 328 수탁검사실시 요양기관번호
inline QString Setting_OutsideLabInstitution() { return Trim(Setup_Ary(328)); }
// 329 병명 개시일 조건없음
inline QString Setting_DiseaseNoStartCheck() { return Trim(Setup_Ary(329)); }
// 331 소견서 데이타
inline QString Setting_OpinionDb() { return Trim(Setup_Ary(331)); }
// 333 진료중확인
inline QString Setting_InExamCheck() { return Trim(Setup_Ary(333)); }
inline bool Setting_InExamCheckOn() { return Setup_Yes(Setting_InExamCheck()); }
// 335 기초검사 오더출력 컬럼
inline QString Setting_BasicTestOrderColumns() { return Trim(Setup_Ary(335)); }
inline double Setting_BasicTestOrderColumnsValue() { return Val(Setting_BasicTestOrderColumns()); }
// 337 기타검사 년단위 사용
inline QString Setting_LabEtcYearly() { return Trim(Setup_Ary(337)); }
inline bool Setting_LabEtcYearlyOn() { return Setup_Yes(Setting_LabEtcYearly()); }
// 341 LPT2 경로
inline QString Setting_Lpt2Path() { return Trim(Setup_Ary(341)); }
// 343 저장 INSERT키 대신 CTRL+S
inline QString Setting_SaveCtrlS() { return Trim(Setup_Ary(343)); }
inline bool Setting_SaveCtrlSOn() { return Setup_Yes(Setting_SaveCtrlS()); }
// 346 전광판 메세지 파일명
inline QString Setting_DisplayBoardFile() { return Trim(Setup_Ary(346)); }
// 348 음성호출 파일 경로
inline QString Setting_VoiceCallPath() { return Trim(Setup_Ary(348)); }
// 349 음성호출 대기자 순번
inline QString Setting_VoiceCallOrder() { return Trim(Setup_Ary(349)); }
inline double Setting_VoiceCallOrderValue() { return Val(Setting_VoiceCallOrder()); }
// 350 처 방 전 데이타
inline QString Setting_PrescriptionDb() { return Trim(Setup_Ary(350)); }
// 351 의약분업
inline QString Setting_DrugSeparation() { return Trim(Setup_Ary(351)); }
inline QString Setting_DrugSeparationChoice() { return Setting_DrugSeparation().left(1); }
// 352 처방전 출력 방법
inline QString Setting_PrescriptionOutput() { return Trim(Setup_Ary(352)); }
inline QString Setting_PrescriptionOutputChoice() { return Setting_PrescriptionOutput().left(1); }
inline double Setting_PrescriptionOutputNo() { return Val(Setting_PrescriptionOutput().left(2)); }
// 355 팩스 번호
inline QString Setting_FaxNo() { return Trim(Setup_Ary(355)); }
// 356 e-mail 주소
inline QString Setting_Email() { return Trim(Setup_Ary(356)); }
// 357 처방전 용지
inline QString Setting_PrescriptionPaper() { return Trim(Setup_Ary(357)); }
inline double Setting_PrescriptionPaperNo() { return Val(Setting_PrescriptionPaper().left(2)); }
// 358 처방전 좌측여백(cm)
inline QString Setting_PrescriptionLeftCm() { return Trim(Setup_Ary(358)); }
inline double Setting_PrescriptionLeftCmValue() { return Val(Setting_PrescriptionLeftCm()); }
// 359 처방전 상단여백(cm)
inline QString Setting_PrescriptionTopCm() { return Trim(Setup_Ary(359)); }
inline double Setting_PrescriptionTopCmValue() { return Val(Setting_PrescriptionTopCm()); }
// 360 처방전 요양기관 출력안함
inline QString Setting_PrescriptionNoClinic() { return Trim(Setup_Ary(360)); }
inline bool Setting_PrescriptionNoClinicOn() { return Setup_Yes(Setting_PrescriptionNoClinic()); }
// 362 용법 기본 횟수
inline QString Setting_UsageDefaultTimes() { return Trim(Setup_Ary(362)); }
// 365 용법추가사항 2라인 사용
inline QString Setting_UsageTwoLines() { return Trim(Setup_Ary(365)); }
inline bool Setting_UsageTwoLinesOn() { return Setup_Yes(Setting_UsageTwoLines()); }
// 366 처방전 보험정보 출력
inline QString Setting_PrescriptionInsurance() { return Trim(Setup_Ary(366)); }
inline bool Setting_PrescriptionInsuranceOn() { return Setup_Yes(Setting_PrescriptionInsurance()); }
// 369 무선처방전달 정보위치
inline QString Setting_WirelessPrescriptionPlace() { return Trim(Setup_Ary(369)); }
// 370 상대가치점수 시작일
inline QString Setting_RelativeValueFrom() { return Trim(Setup_Ary(370)); }
// 373 메모 오더에 출력
inline QString Setting_MemoOnOrders() { return Trim(Setup_Ary(373)); }
inline bool Setting_MemoOnOrdersOn() { return Setup_Yes(Setting_MemoOnOrders()); }
// 374 지원부서 오더출력-수가분류
inline QString Setting_SupportOrderFeeClass() { return Trim(Setup_Ary(374)); }
// 375 지원부서 오더출력-출력경로
inline QString Setting_SupportOrderPath() { return Trim(Setup_Ary(375)); }
// 376 챠트 분류별 색 표시
inline QString Setting_ClassColours() { return Trim(Setup_Ary(376)); }
inline bool Setting_ClassColoursOn() { return Setup_Yes(Setting_ClassColours()); }
// 377 저장시간 접수시간으로 고정
inline QString Setting_SaveAtReceptionTime() { return Trim(Setup_Ary(377)); }
inline bool Setting_SaveAtReceptionTimeOn() { return Setup_Yes(Setting_SaveAtReceptionTime()); }
// 380 외용약 투약일수에 포함
inline QString Setting_TopicalInDays() { return Trim(Setup_Ary(380)); }
inline bool Setting_TopicalInDaysOn() { return Setup_Yes(Setting_TopicalInDays()); }
// 381 차등수가 시작일
inline QString Setting_GradedFeeFrom() { return Trim(Setup_Ary(381)); }
// 382 의사 인원수
inline QString Setting_DoctorCount() { return Trim(Setup_Ary(382)); }
inline double Setting_DoctorCountValue() { return Val(Setting_DoctorCount()); }
// 383 본인부담상한제(YES)
inline QString Setting_CopayCeiling() { return Trim(Setup_Ary(383)); }
inline bool Setting_CopayCeilingOn() { return Setup_Yes(Setting_CopayCeiling()); }
// 385 원내주사 시작일
inline QString Setting_InjectionInFrom() { return Trim(Setup_Ary(385)); }
// 388 물리치료 누계 보기 없음
inline QString Setting_NoPhysioTotal() { return Trim(Setup_Ary(388)); }
inline bool Setting_NoPhysioTotalOn() { return Setup_Yes(Setting_NoPhysioTotal()); }
// 396 저장시 진료과,진료실 유지
inline QString Setting_SaveKeepsDeptRoom() { return Trim(Setup_Ary(396)); }
inline bool Setting_SaveKeepsDeptRoomOn() { return Setup_Yes(Setting_SaveKeepsDeptRoom()); }
// 400 산재 수령은행
inline QString Setting_IndustrialBank() { return Trim(Setup_Ary(400)); }
// 401 산재 수령계좌번호
inline QString Setting_IndustrialAccount() { return Trim(Setup_Ary(401)); }
// 405 처방전에 진료비 출력
inline QString Setting_PrescriptionFees() { return Trim(Setup_Ary(405)); }
inline bool Setting_PrescriptionFeesOn() { return Setup_Yes(Setting_PrescriptionFees()); }
// 406 수납금액 절사 조건(입원)
inline QString Setting_InpatientRounding() { return Trim(Setup_Ary(406)); }
// 409 본인부담100/100 코드
inline QString Setting_FullCopayCodes() { return Trim(Setup_Ary(409)); }
inline QString Setting_FullCopayCodesChoice() { return Setting_FullCopayCodes().left(1); }
// 415 정신과정액 EDI 청구
inline QString Setting_PsychFlatEdi() { return Trim(Setup_Ary(415)); }
inline bool Setting_PsychFlatEdiOn() { return Setup_Yes(Setting_PsychFlatEdi()); }
// 416 EDI 거래처 ID(산재)
inline QString Setting_EdiPartnerIdIndustrial() { return Trim(Setup_Ary(416)); }
inline double Setting_EdiPartnerIdIndustrialValue() { return Val(Setting_EdiPartnerIdIndustrial()); }
// 421 약속처방 위치바 보기
inline QString Setting_SetOrderBar() { return Trim(Setup_Ary(421)); }
inline bool Setting_SetOrderBarOn() { return Setup_Yes(Setting_SetOrderBar()); }
// 422 배너보기 없음
inline QString Setting_NoBanner() { return Trim(Setup_Ary(422)); }
inline bool Setting_NoBannerOn() { return Setup_Yes(Setting_NoBanner()); }
// 431 챠트에서 처방의사선택
inline QString Setting_PrescribingDoctor() { return Trim(Setup_Ary(431)); }
inline bool Setting_PrescribingDoctorOn() { return Setup_Yes(Setting_PrescribingDoctor()); }
// 432 대표자명
inline QString Setting_RepresentativeName() { return Trim(Setup_Ary(432)); }
// 435 대기자 진료실&시간순 보기
inline QString Setting_WaitingByRoomTime() { return Trim(Setup_Ary(435)); }
inline bool Setting_WaitingByRoomTimeOn() { return Setup_Yes(Setting_WaitingByRoomTime()); }
// 438 수탁기관 변경일
inline QString Setting_AgentChangeDate() { return Trim(Setup_Ary(438)); }
// 439 수탁검사실시 요양기관2
inline QString Setting_OutsideLabInstitution2() { return Trim(Setup_Ary(439)); }
// 440 만성질환관리료 COUNT 보기
inline QString Setting_ChronicFeeCount() { return Trim(Setup_Ary(440)); }
inline bool Setting_ChronicFeeCountOn() { return Setup_Yes(Setting_ChronicFeeCount()); }
// 441 정액정률 해당일자 병명수록(외래)
inline QString Setting_FlatDayDisease() { return Trim(Setup_Ary(441)); }
inline bool Setting_FlatDayDiseaseOn() { return Setup_Yes(Setting_FlatDayDisease()); }
// 443 대행청구 단체(5자리)
inline QString Setting_AgentGroup() { return Trim(Setup_Ary(443)); }
// 444 사업장-본인부담 없음
inline QString Setting_WorkplaceNoCopay() { return Trim(Setup_Ary(444)); }
inline bool Setting_WorkplaceNoCopayOn() { return Setup_Yes(Setting_WorkplaceNoCopay()); }
// 450 Prepare
inline QString Setting_Prepare() { return Trim(Setup_Ary(450)); }
inline bool Setting_PrepareOn() { return Setup_Yes(Setting_Prepare()); }
// 451 국가필수예방접종시스템사용
inline QString Setting_VaccinationRegistry() { return Trim(Setup_Ary(451)); }
inline bool Setting_VaccinationRegistryOn() { return Setup_Yes(Setting_VaccinationRegistry()); }
// 455 보관용 좌우검사 출력
inline QString Setting_KeptSideTestPrint() { return Trim(Setup_Ary(455)); }
inline bool Setting_KeptSideTestPrintOn() { return Setup_Yes(Setting_KeptSideTestPrint()); }
// 456 방사선과전문의(주의)
inline QString Setting_RadiologistFlag() { return Trim(Setup_Ary(456)); }
inline bool Setting_RadiologistFlagOn() { return Setup_Yes(Setting_RadiologistFlag()); }
// 458 병명 청구 방법
inline QString Setting_DiseaseClaimMode() { return Trim(Setup_Ary(458)); }
inline QString Setting_DiseaseClaimModeChoice() { return Setting_DiseaseClaimMode().left(1); }
// 460 기본프린터
inline QString Setting_DefaultPrinter() { return Trim(Setup_Ary(460)); }
// 463 통계프린터
inline QString Setting_StatisticsPrinter() { return Trim(Setup_Ary(463)); }
// 470 영수증프린터-삼성 감열식
inline QString Setting_ReceiptPrinterSamsung() { return Trim(Setup_Ary(470)); }
// 471 처방프린터-삼성 감열식
inline QString Setting_PrescriptionPrinterSamsung() { return Trim(Setup_Ary(471)); }
// 472 안경처방전-삼성 감열식
inline QString Setting_GlassesPrinterSamsung() { return Trim(Setup_Ary(472)); }
// 474 현금영수증 발행 시작일
inline QString Setting_CashReceiptFrom() { return Trim(Setup_Ary(474)); }
// 475 현금영수증 가맹점번호
inline QString Setting_CashReceiptMerchant() { return Trim(Setup_Ary(475)); }
// 476 현금영수증 중계서버 IP
inline QString Setting_CashReceiptServer() { return Trim(Setup_Ary(476)); }
// 479 내부 네트워크 IP
inline QString Setting_InnerNetworkIp() { return Trim(Setup_Ary(479)); }
// 480 인터넷처방전달 정보위치
inline QString Setting_InternetPrescriptionPlace() { return Trim(Setup_Ary(480)); }
// 484 수납후 물리치료
inline QString Setting_PhysioAfterPayment() { return Trim(Setup_Ary(484)); }
inline bool Setting_PhysioAfterPaymentOn() { return Setup_Yes(Setting_PhysioAfterPayment()); }
// 485 청구서 서식버젼 - 060
inline QString Setting_Form060() { return Trim(Setup_Ary(485)); }
inline bool Setting_Form060On() { return Setup_Yes(Setting_Form060()); }
// 488 전자처방전사용
inline QString Setting_ElectronicPrescription() { return Trim(Setup_Ary(488)); }
inline bool Setting_ElectronicPrescriptionOn() { return Setup_Yes(Setting_ElectronicPrescription()); }
// 489 처방전 2차원 바코드 사용
inline QString Setting_PrescriptionBarcode() { return Trim(Setup_Ary(489)); }
// 490 원내조제시 조제료 산정함
inline QString Setting_InHouseDispensingFee() { return Trim(Setup_Ary(490)); }
inline bool Setting_InHouseDispensingFeeOn() { return Setup_Yes(Setting_InHouseDispensingFee()); }
// 553 DB 열기 재시도 횟수
inline QString Setting_DbOpenRetries() { return Trim(Setup_Ary(553)); }
inline double Setting_DbOpenRetriesValue() { return Val(Setting_DbOpenRetries()); }
// 559 (no label): the hospital's 30 % drug rule
inline QString Setting_HospitalDrugRule() { return Trim(Setup_Ary(559)); }
inline bool Setting_HospitalDrugRuleOn() { return Setup_Yes(Setting_HospitalDrugRule()); }
// 567 불완전상병 확인
inline QString Setting_IncompleteDiseaseCheck() { return Trim(Setup_Ary(567)); }
// 571 의료급여자격조회 ARS 사용
inline QString Setting_EligibilityArs() { return Trim(Setup_Ary(571)); }
inline bool Setting_EligibilityArsOn() { return Setting_EligibilityArs() == QStringLiteral("ARS사용"); }
// 572 정액제폐지 시작일자(20070801)
inline QString Setting_FlatEndDate() { return Trim(Setup_Ary(572)); }
// 576 병명 리피트 안함
inline QString Setting_NoDiseaseRepeat() { return Trim(Setup_Ary(576)); }
inline bool Setting_NoDiseaseRepeatOn() { return Setup_Yes(Setting_NoDiseaseRepeat()); }
// 577 고혈압당뇨등록관리시스템 사용
inline QString Setting_ChronicRegistry() { return Trim(Setup_Ary(577)); }
inline bool Setting_ChronicRegistryOn() { return Setting_ChronicRegistry() == QStringLiteral("등록시스템 사용"); }
// 579 카드 사용안함
inline QString Setting_NoCard() { return Trim(Setup_Ary(579)); }
inline bool Setting_NoCardOn() { return Setup_Yes(Setting_NoCard()); }
// 583 DUR 사유코드 전송
inline QString Setting_DurReasonSend() { return Trim(Setup_Ary(583)); }
inline QString Setting_DurReasonSendChoice() { return Setting_DurReasonSend().left(1); }

}  // namespace qel
