// The clinic settings read in more than one place, each named by its label in the settings window
// (core/settings_catalogue). They read the loaded value, which the loads trim; a choice is the
// value's first character, a number its leading digits as Val reads them. Writers (the settings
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
// 43 청 구 전 용 디렉토리
inline QString Setting_ClaimFolder() { return Trim(Setup_Ary(43)); }
// 71 일련번호로 챠트번호 사용
inline QString Setting_SerialChartNo() { return Trim(Setup_Ary(71)); }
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
// 111 한글수가명 사용
inline QString Setting_KoreanFeeNames() { return Trim(Setup_Ary(111)); }
inline bool Setting_KoreanFeeNamesOn() { return Setting_KoreanFeeNames() == QStringLiteral("YES"); }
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
// 132 챠트 병명 입력 방법
inline QString Setting_ChartDiseaseEntry() { return Trim(Setup_Ary(132)); }
inline double Setting_ChartDiseaseEntryNo() { return Val(Setting_ChartDiseaseEntry().left(2)); }
// 136 과거 챠트 색인 조건1
inline QString Setting_PastChartIndex1() { return Trim(Setup_Ary(136)); }
inline QString Setting_PastChartIndex1Choice() { return Setting_PastChartIndex1().left(1); }
// 139 처방 프린트 조건
inline QString Setting_PrescriptionPrintMode() { return Trim(Setup_Ary(139)); }
inline QString Setting_PrescriptionPrintModeChoice() { return Setting_PrescriptionPrintMode().left(1); }
// 143 Pos Printer Line Skip 숫자
inline QString Setting_PosLineSkip() { return Trim(Setup_Ary(143)); }
inline double Setting_PosLineSkipValue() { return Val(Setting_PosLineSkip()); }
// 144 수납금액 절사 조건(외래)
inline QString Setting_OutpatientRounding() { return Trim(Setup_Ary(144)); }
// 151 청구-수가 유효조건 적용
inline QString Setting_ClaimFeeValidity() { return Trim(Setup_Ary(151)); }
inline QString Setting_ClaimFeeValidityChoice() { return Setting_ClaimFeeValidity().left(1); }
// 152 수가유효조건 검색 시기
inline QString Setting_FeeValidityWhen() { return Trim(Setup_Ary(152)); }
inline QString Setting_FeeValidityWhenChoice() { return Setting_FeeValidityWhen().left(1); }
// 153 진료비 수납화면
inline QString Setting_PaymentScreen() { return Trim(Setup_Ary(153)); }
inline QString Setting_PaymentScreenChoice() { return Setting_PaymentScreen().left(1); }
// 160 청구 구분 금액
inline QString Setting_ClaimKindAmount() { return Trim(Setup_Ary(160)); }
inline double Setting_ClaimKindAmountValue() { return Val(Setting_ClaimKindAmount()); }
// 164 청구시 병명 본과 적용
inline QString Setting_ClaimDiseaseOwnDept() { return Trim(Setup_Ary(164)); }
inline bool Setting_ClaimDiseaseOwnDeptOn() { return Setting_ClaimDiseaseOwnDept() == QStringLiteral("YES"); }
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
// 204 자동차보험 지정번호
inline QString Setting_CarInsuranceNo() { return Trim(Setup_Ary(204)); }
// 208 챠트에서 PastHistory 작게
inline QString Setting_SmallPastHistory() { return Trim(Setup_Ary(208)); }
// 218 챠트에서 대기자 제목 없음
inline QString Setting_WaitingNoTitle() { return Trim(Setup_Ary(218)); }
// 231 본인부담금보기없음
inline QString Setting_NoCopayView() { return Trim(Setup_Ary(231)); }
// 247 동일약 조제료 누적 않함.
inline QString Setting_SameDrugNoAccumulate() { return Trim(Setup_Ary(247)); }
inline bool Setting_SameDrugNoAccumulateOn() { return Setting_SameDrugNoAccumulate() == QStringLiteral("YES"); }
// 248 영수증출력화면 사용
inline QString Setting_ReceiptScreen() { return Trim(Setup_Ary(248)); }
// 249 영수증출력화면 데이타
inline QString Setting_ReceiptScreenDb() { return Trim(Setup_Ary(249)); }
// 251 화상 켑쳐 호출명
inline QString Setting_CaptureProgram() { return Trim(Setup_Ary(251)); }
// 255 Vision 데이타 디렉토리
inline QString Setting_VisionFolder() { return Trim(Setup_Ary(255)); }
// 260 메세지 전송 프로그램 사용
inline QString Setting_MessageProgram() { return Trim(Setup_Ary(260)); }
inline bool Setting_MessageProgramOn() { return Setting_MessageProgram() == QStringLiteral("YES"); }
// 261 대기자 시스템 사용
inline QString Setting_WaitingSystem() { return Trim(Setup_Ary(261)); }
// 267 EDI 거래처 ID
inline QString Setting_EdiPartnerId() { return Trim(Setup_Ary(267)); }
// 268 EDI 문서 디렉토리
inline QString Setting_EdiFolder() { return Trim(Setup_Ary(268)); }
// 269 CD 청구
inline QString Setting_CdClaim() { return Trim(Setup_Ary(269)); }
inline bool Setting_CdClaimOn() { return Setting_CdClaim() == QStringLiteral("YES"); }
// 270 산재 의료기관 분류기호
inline QString Setting_IndustrialClass() { return Trim(Setup_Ary(270)); }
// 271 산부인과 데이타
inline QString Setting_ObstetricDb() { return Trim(Setup_Ary(271)); }
// 272 항목별금액 데이타
inline QString Setting_ItemAmountDb() { return Trim(Setup_Ary(272)); }
// 275 좌우검사 순서
inline QString Setting_SideTestOrder() { return Trim(Setup_Ary(275)); }
inline QString Setting_SideTestOrderChoice() { return Setting_SideTestOrder().left(1); }
// 278 공제 지정번호
inline QString Setting_MutualAidNo() { return Trim(Setup_Ary(278)); }
// 286 Hlo 자기코드 병명 사용
inline QString Setting_OwnDiseaseCodes() { return Trim(Setup_Ary(286)); }
inline bool Setting_OwnDiseaseCodesOn() { return Setting_OwnDiseaseCodes() == QStringLiteral("YES"); }
// 291 제1진료실 명칭
inline QString Setting_Room1Name() { return Trim(Setup_Ary(291)); }
// 299 검사장비연결
inline QString Setting_LabDeviceLink() { return Trim(Setup_Ary(299)); }
inline QString Setting_LabDeviceLinkChoice() { return Setting_LabDeviceLink().left(1); }
// 300 입원챠트 일괄입력
inline QString Setting_InpatientBatchEntry() { return Trim(Setup_Ary(300)); }
// 305 보류 수납대기에서 보기
inline QString Setting_HeldInPaymentWaiting() { return Trim(Setup_Ary(305)); }
inline bool Setting_HeldInPaymentWaitingOn() { return Setting_HeldInPaymentWaiting() == QStringLiteral("YES"); }
// 306 대기시간표시
inline QString Setting_WaitingTimeShown() { return Trim(Setup_Ary(306)); }
inline bool Setting_WaitingTimeShownOn() { return Setting_WaitingTimeShown() == QStringLiteral("YES"); }
// 309 이비인후과검사 데이타
inline QString Setting_EntTestDb() { return Trim(Setup_Ary(309)); }
// 310 DRG 청구 디렉토리
inline QString Setting_DrgFolder() { return Trim(Setup_Ary(310)); }
// 313 전광판사용
inline QString Setting_DisplayBoard() { return Trim(Setup_Ary(313)); }
inline QString Setting_DisplayBoardChoice() { return Setting_DisplayBoard().left(1); }
// 315 다음대기자 표시 안함
inline QString Setting_NoNextWaiting() { return Trim(Setup_Ary(315)); }
inline bool Setting_NoNextWaitingOn() { return Setting_NoNextWaiting() == QStringLiteral("YES"); }
// 320 분리청구 시작일자
inline QString Setting_SplitClaimFrom() { return Trim(Setup_Ary(320)); }
// 323 증상 처방 입력란 그리드
inline QString Setting_SymptomGrid() { return Trim(Setup_Ary(323)); }
inline QString Setting_SymptomGridChoice() { return Setting_SymptomGrid().left(1); }
// 326 일반 환자 일률적 수납(%)
inline QString Setting_GeneralFlatRate() { return Trim(Setup_Ary(326)); }
inline double Setting_GeneralFlatRateValue() { return Val(Setting_GeneralFlatRate()); }
// 329 병명 개시일 조건없음
inline QString Setting_DiseaseNoStartCheck() { return Trim(Setup_Ary(329)); }
// 331 소견서 데이타
inline QString Setting_OpinionDb() { return Trim(Setup_Ary(331)); }
// 335 기초검사 오더출력 컬럼
inline QString Setting_BasicTestOrderColumns() { return Trim(Setup_Ary(335)); }
inline double Setting_BasicTestOrderColumnsValue() { return Val(Setting_BasicTestOrderColumns()); }
// 337 기타검사 년단위 사용
inline QString Setting_LabEtcYearly() { return Trim(Setup_Ary(337)); }
inline bool Setting_LabEtcYearlyOn() { return Setting_LabEtcYearly() == QStringLiteral("YES"); }
// 341 LPT2 경로
inline QString Setting_Lpt2Path() { return Trim(Setup_Ary(341)); }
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
// 355 팩스 번호
inline QString Setting_FaxNo() { return Trim(Setup_Ary(355)); }
// 356 e-mail 주소
inline QString Setting_Email() { return Trim(Setup_Ary(356)); }
// 358 처방전 좌측여백(cm)
inline QString Setting_PrescriptionLeftCm() { return Trim(Setup_Ary(358)); }
inline double Setting_PrescriptionLeftCmValue() { return Val(Setting_PrescriptionLeftCm()); }
// 359 처방전 상단여백(cm)
inline QString Setting_PrescriptionTopCm() { return Trim(Setup_Ary(359)); }
inline double Setting_PrescriptionTopCmValue() { return Val(Setting_PrescriptionTopCm()); }
// 360 처방전 요양기관 출력안함
inline QString Setting_PrescriptionNoClinic() { return Trim(Setup_Ary(360)); }
inline bool Setting_PrescriptionNoClinicOn() { return Setting_PrescriptionNoClinic() == QStringLiteral("YES"); }
// 365 용법추가사항 2라인 사용
inline QString Setting_UsageTwoLines() { return Trim(Setup_Ary(365)); }
inline bool Setting_UsageTwoLinesOn() { return Setting_UsageTwoLines() == QStringLiteral("YES"); }
// 366 처방전 보험정보 출력
inline QString Setting_PrescriptionInsurance() { return Trim(Setup_Ary(366)); }
inline bool Setting_PrescriptionInsuranceOn() { return Setting_PrescriptionInsurance() == QStringLiteral("YES"); }
// 369 무선처방전달 정보위치
inline QString Setting_WirelessPrescriptionPlace() { return Trim(Setup_Ary(369)); }
// 374 지원부서 오더출력-수가분류
inline QString Setting_SupportOrderFeeClass() { return Trim(Setup_Ary(374)); }
// 375 지원부서 오더출력-출력경로
inline QString Setting_SupportOrderPath() { return Trim(Setup_Ary(375)); }
// 381 차등수가 시작일
inline QString Setting_GradedFeeFrom() { return Trim(Setup_Ary(381)); }
// 382 의사 인원수
inline QString Setting_DoctorCount() { return Trim(Setup_Ary(382)); }
inline double Setting_DoctorCountValue() { return Val(Setting_DoctorCount()); }
// 383 본인부담상한제(YES)
inline QString Setting_CopayCeiling() { return Trim(Setup_Ary(383)); }
inline bool Setting_CopayCeilingOn() { return Setting_CopayCeiling() == QStringLiteral("YES"); }
// 385 원내주사 시작일
inline QString Setting_InjectionInFrom() { return Trim(Setup_Ary(385)); }
// 388 물리치료 누계 보기 없음
inline QString Setting_NoPhysioTotal() { return Trim(Setup_Ary(388)); }
inline bool Setting_NoPhysioTotalOn() { return Setting_NoPhysioTotal() == QStringLiteral("YES"); }
// 400 산재 수령은행
inline QString Setting_IndustrialBank() { return Trim(Setup_Ary(400)); }
// 401 산재 수령계좌번호
inline QString Setting_IndustrialAccount() { return Trim(Setup_Ary(401)); }
// 405 처방전에 진료비 출력
inline QString Setting_PrescriptionFees() { return Trim(Setup_Ary(405)); }
inline bool Setting_PrescriptionFeesOn() { return Setting_PrescriptionFees() == QStringLiteral("YES"); }
// 406 수납금액 절사 조건(입원)
inline QString Setting_InpatientRounding() { return Trim(Setup_Ary(406)); }
// 409 본인부담100/100 코드
inline QString Setting_FullCopayCodes() { return Trim(Setup_Ary(409)); }
inline QString Setting_FullCopayCodesChoice() { return Setting_FullCopayCodes().left(1); }
// 415 정신과정액 EDI 청구
inline QString Setting_PsychFlatEdi() { return Trim(Setup_Ary(415)); }
inline bool Setting_PsychFlatEdiOn() { return Setting_PsychFlatEdi() == QStringLiteral("YES"); }
// 416 EDI 거래처 ID(산재)
inline QString Setting_EdiPartnerIdIndustrial() { return Trim(Setup_Ary(416)); }
inline double Setting_EdiPartnerIdIndustrialValue() { return Val(Setting_EdiPartnerIdIndustrial()); }
// 422 배너보기 없음
inline QString Setting_NoBanner() { return Trim(Setup_Ary(422)); }
inline bool Setting_NoBannerOn() { return Setting_NoBanner() == QStringLiteral("YES"); }
// 432 대표자명
inline QString Setting_RepresentativeName() { return Trim(Setup_Ary(432)); }
// 438 수탁기관 변경일
inline QString Setting_AgentChangeDate() { return Trim(Setup_Ary(438)); }
// 441 정액정률 해당일자 병명수록(외래)
inline QString Setting_FlatDayDisease() { return Trim(Setup_Ary(441)); }
inline bool Setting_FlatDayDiseaseOn() { return Setting_FlatDayDisease() == QStringLiteral("YES"); }
// 443 대행청구 단체(5자리)
inline QString Setting_AgentGroup() { return Trim(Setup_Ary(443)); }
// 444 사업장-본인부담 없음
inline QString Setting_WorkplaceNoCopay() { return Trim(Setup_Ary(444)); }
// 450 Prepare
inline QString Setting_Prepare() { return Trim(Setup_Ary(450)); }
inline bool Setting_PrepareOn() { return Setting_Prepare() == QStringLiteral("YES"); }
// 451 국가필수예방접종시스템사용
inline QString Setting_VaccinationRegistry() { return Trim(Setup_Ary(451)); }
inline bool Setting_VaccinationRegistryOn() { return Setting_VaccinationRegistry() == QStringLiteral("YES"); }
// 458 병명 청구 방법
inline QString Setting_DiseaseClaimMode() { return Trim(Setup_Ary(458)); }
inline QString Setting_DiseaseClaimModeChoice() { return Setting_DiseaseClaimMode().left(1); }
// 460 기본프린터
inline QString Setting_DefaultPrinter() { return Trim(Setup_Ary(460)); }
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
// 485 청구서 서식버젼 - 060
inline QString Setting_Form060() { return Trim(Setup_Ary(485)); }
inline bool Setting_Form060On() { return Setting_Form060() == QStringLiteral("YES"); }
// 488 전자처방전사용
inline QString Setting_ElectronicPrescription() { return Trim(Setup_Ary(488)); }
// 489 처방전 2차원 바코드 사용
inline QString Setting_PrescriptionBarcode() { return Trim(Setup_Ary(489)); }
// 553 DB 열기 재시도 횟수
inline QString Setting_DbOpenRetries() { return Trim(Setup_Ary(553)); }
inline double Setting_DbOpenRetriesValue() { return Val(Setting_DbOpenRetries()); }
// 571 의료급여자격조회 ARS 사용
inline QString Setting_EligibilityArs() { return Trim(Setup_Ary(571)); }
inline bool Setting_EligibilityArsOn() { return Setting_EligibilityArs() == QStringLiteral("ARS사용"); }
// 572 정액제폐지 시작일자(20070801)
inline QString Setting_FlatEndDate() { return Trim(Setup_Ary(572)); }
// 577 고혈압당뇨등록관리시스템 사용
inline QString Setting_ChronicRegistry() { return Trim(Setup_Ary(577)); }
inline bool Setting_ChronicRegistryOn() { return Setting_ChronicRegistry() == QStringLiteral("등록시스템 사용"); }
// 579 카드 사용안함
inline QString Setting_NoCard() { return Trim(Setup_Ary(579)); }
inline bool Setting_NoCardOn() { return Setting_NoCard() == QStringLiteral("YES"); }
// 583 DUR 사유코드 전송
inline QString Setting_DurReasonSend() { return Trim(Setup_Ary(583)); }
inline QString Setting_DurReasonSendChoice() { return Setting_DurReasonSend().left(1); }

}  // namespace qel
