<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_2" tilecount="390" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_2.png" width="1344" height="952" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,38,44" />
  </properties>
 </tile>
 <tile id="101">
  <properties>
   <property name="drawn" value="10,0,42,34" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="104">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="44,48,8,4" />
  </properties>
 </tile>
 <tile id="108">
  <properties>
   <property name="drawn" value="0,0,26,18" />
  </properties>
 </tile>
 <tile id="111">
  <properties>
   <property name="drawn" value="26,0,26,8" />
  </properties>
 </tile>
 <tile id="112">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="114">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="116">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="118">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="120">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="123">
  <properties>
   <property name="drawn" value="0,0,40,34" />
  </properties>
 </tile>
 <tile id="126">
  <properties>
   <property name="drawn" value="16,0,36,40" />
  </properties>
 </tile>
 <tile id="127">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="132">
  <properties>
   <property name="drawn" value="0,0,18,8" />
  </properties>
 </tile>
 <tile id="135">
  <properties>
   <property name="drawn" value="28,0,24,14" />
  </properties>
 </tile>
 <tile id="136">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="140">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="144">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="147">
  <properties>
   <property name="drawn" value="0,0,36,40" />
  </properties>
 </tile>
 <tile id="150">
  <properties>
   <property name="drawn" value="12,0,40,34" />
  </properties>
 </tile>
 <tile id="151">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="156">
  <properties>
   <property name="drawn" value="0,0,24,14" />
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="drawn" value="34,0,18,8" />
  </properties>
 </tile>
 <tile id="160">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="162">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="164">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="166">
  <properties>
   <property name="drawn" value="0,0,52,40" />
  </properties>
 </tile>
 <tile id="168">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="171">
  <properties>
   <property name="drawn" value="0,0,40,34" />
  </properties>
 </tile>
 <tile id="174">
  <properties>
   <property name="drawn" value="16,0,36,44" />
  </properties>
 </tile>
 <tile id="175">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="177">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="180">
  <properties>
   <property name="drawn" value="0,0,22,8" />
  </properties>
 </tile>
 <tile id="183">
  <properties>
   <property name="drawn" value="28,0,24,18" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="186">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="188">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="190">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="192">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="195">
  <properties>
   <property name="drawn" value="0,0,38,44" />
  </properties>
 </tile>
 <tile id="198">
  <properties>
   <property name="drawn" value="8,0,44,38" />
  </properties>
 </tile>
 <tile id="199">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="201">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="204">
  <properties>
   <property name="drawn" value="0,0,26,18" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="26,0,26,12" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="210">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="214">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="216">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="drawn" value="0,0,44,38" />
  </properties>
 </tile>
 <tile id="222">
  <properties>
   <property name="drawn" value="14,0,38,44" />
  </properties>
 </tile>
 <tile id="223">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="225">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="228">
  <properties>
   <property name="drawn" value="0,0,24,12" />
  </properties>
 </tile>
 <tile id="231">
  <properties>
   <property name="drawn" value="26,0,26,18" />
  </properties>
 </tile>
 <tile id="232">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="234">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="238">
  <properties>
   <property name="drawn" value="0,0,52,44" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="0,0,46,52" />
  </properties>
 </tile>
 <tile id="241">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="242">
  <properties>
   <property name="drawn" value="0,14,46,38" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="0,30,46,22" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="0,0,46,22" />
  </properties>
 </tile>
 <tile id="245">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="0,0,46,52" />
  </properties>
 </tile>
 <tile id="247">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="0,14,46,38" />
  </properties>
 </tile>
 <tile id="249">
  <properties>
   <property name="drawn" value="0,30,46,22" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="0,0,46,22" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="252">
  <properties>
   <property name="drawn" value="0,0,46,52" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="0,14,46,38" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="0,30,46,22" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="0,0,46,22" />
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="0,0,46,52" />
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="0,14,46,38" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="0,30,46,22" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="0,0,46,22" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="0,0,52,10" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="0,26,52,26" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="30,26,22,26" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="0,26,22,26" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="0,48,48,4" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="42,0,10,50" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="0,0,48,44" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="42,32,10,20" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="0,32,46,20" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="44,0,8,8" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="0,0,46,8" />
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="drawn" value="34,44,18,8" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="0,42,28,10" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="34,0,18,24" />
  </properties>
 </tile>
 <tile id="290">
  <properties>
   <property name="drawn" value="0,0,32,32" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="0,0,12,52" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="296">
  <properties>
   <property name="drawn" value="0,44,52,8" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="299">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="0,6,52,46" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="48,46,4,6" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="313">
  <properties>
   <property name="drawn" value="0,46,4,6" />
  </properties>
 </tile>
 <tile id="314">
  <properties>
   <property name="drawn" value="48,0,4,16" />
  </properties>
 </tile>
 <tile id="315">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="0,0,52,30" />
  </properties>
 </tile>
 <tile id="317">
  <properties>
   <property name="drawn" value="0,0,4,16" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="36,34,16,18" />
  </properties>
 </tile>
 <tile id="319">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="drawn" value="0,34,16,18" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="32,0,20,6" />
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="drawn" value="0,0,52,8" />
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="drawn" value="0,0,52,8" />
  </properties>
 </tile>
 <tile id="325">
  <properties>
   <property name="drawn" value="0,0,20,6" />
  </properties>
 </tile>
 <tile id="326">
  <properties>
   <property name="drawn" value="8,20,44,32" />
  </properties>
 </tile>
 <tile id="327">
  <properties>
   <property name="drawn" value="0,6,52,46" />
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="drawn" value="0,16,52,36" />
  </properties>
 </tile>
 <tile id="329">
  <properties>
   <property name="drawn" value="0,48,2,4" />
  </properties>
 </tile>
 <tile id="330">
  <properties>
   <property name="drawn" value="38,8,14,44" />
  </properties>
 </tile>
 <tile id="334">
  <properties>
   <property name="drawn" value="0,18,16,30" />
  </properties>
 </tile>
 <tile id="335">
  <properties>
   <property name="drawn" value="40,0,12,26" />
  </properties>
 </tile>
 <tile id="336">
  <properties>
   <property name="drawn" value="0,0,50,28" />
  </properties>
 </tile>
 <tile id="337">
  <properties>
   <property name="drawn" value="4,0,48,52" />
  </properties>
 </tile>
 <tile id="338">
  <properties>
   <property name="drawn" value="0,0,52,42" />
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="drawn" value="0,8,8,34" />
  </properties>
 </tile>
 <tile id="340">
  <properties>
   <property name="drawn" value="0,0,30,52" />
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="drawn" value="48,12,4,38" />
  </properties>
 </tile>
 <tile id="342">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="343">
  <properties>
   <property name="drawn" value="36,38,16,14" />
  </properties>
 </tile>
 <tile id="344">
  <properties>
   <property name="drawn" value="0,4,52,48" />
  </properties>
 </tile>
 <tile id="345">
  <properties>
   <property name="drawn" value="0,32,16,20" />
  </properties>
 </tile>
 <tile id="346">
  <properties>
   <property name="drawn" value="34,0,18,52" />
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="drawn" value="0,0,16,40" />
  </properties>
 </tile>
 <tile id="349">
  <properties>
   <property name="drawn" value="44,0,8,6" />
  </properties>
 </tile>
 <tile id="350">
  <properties>
   <property name="drawn" value="0,0,42,52" />
  </properties>
 </tile>
 <tile id="351">
  <properties>
   <property name="drawn" value="20,34,22,18" />
  </properties>
 </tile>
 <tile id="352">
  <properties>
   <property name="drawn" value="12,0,36,52" />
  </properties>
 </tile>
 <tile id="353">
  <properties>
   <property name="drawn" value="8,0,40,52" />
  </properties>
 </tile>
 <tile id="354">
  <properties>
   <property name="drawn" value="2,0,46,52" />
  </properties>
 </tile>
 <tile id="355">
  <properties>
   <property name="drawn" value="40,44,12,8" />
  </properties>
 </tile>
 <tile id="357">
  <properties>
   <property name="drawn" value="0,44,12,8" />
  </properties>
 </tile>
 <tile id="358">
  <properties>
   <property name="drawn" value="6,0,46,52" />
  </properties>
 </tile>
 <tile id="360">
  <properties>
   <property name="drawn" value="0,0,46,52" />
  </properties>
 </tile>
 <tile id="361">
  <properties>
   <property name="drawn" value="36,34,16,18" />
  </properties>
 </tile>
 <tile id="362">
  <properties>
   <property name="drawn" value="0,12,52,40" />
  </properties>
 </tile>
 <tile id="363">
  <properties>
   <property name="drawn" value="0,20,36,32" />
  </properties>
 </tile>
 <tile id="364">
  <properties>
   <property name="drawn" value="8,0,44,52" />
  </properties>
 </tile>
 <tile id="366">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="367">
  <properties>
   <property name="drawn" value="22,16,30,36" />
  </properties>
 </tile>
 <tile id="368">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="369">
  <properties>
   <property name="drawn" value="0,6,24,46" />
  </properties>
 </tile>
 <tile id="370">
  <properties>
   <property name="drawn" value="34,0,10,14" />
  </properties>
 </tile>
 <tile id="371">
  <properties>
   <property name="drawn" value="0,0,38,52" />
  </properties>
 </tile>
 <tile id="372">
  <properties>
   <property name="drawn" value="8,0,6,6" />
  </properties>
 </tile>
 <tile id="373">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="374">
  <properties>
   <property name="drawn" value="20,44,14,8" />
  </properties>
 </tile>
 <tile id="375">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="376">
  <properties>
   <property name="drawn" value="4,20,44,32" />
  </properties>
 </tile>
 <tile id="377">
  <properties>
   <property name="drawn" value="10,10,34,42" />
  </properties>
 </tile>
 <tile id="378">
  <properties>
   <property name="drawn" value="2,8,50,44" />
  </properties>
 </tile>
 <tile id="379">
  <properties>
   <property name="drawn" value="6,0,40,52" />
  </properties>
 </tile>
 <tile id="380">
  <properties>
   <property name="drawn" value="20,0,14,8" />
  </properties>
 </tile>
 <tile id="381">
  <properties>
   <property name="drawn" value="20,0,12,52" />
  </properties>
 </tile>
 <tile id="382">
  <properties>
   <property name="drawn" value="18,0,14,46" />
  </properties>
 </tile>
 <tile id="383">
  <properties>
   <property name="drawn" value="2,2,48,50" />
  </properties>
 </tile>
 <tile id="384">
  <properties>
   <property name="drawn" value="4,4,44,44" />
  </properties>
 </tile>
 <tile id="385">
  <properties>
   <property name="drawn" value="6,12,42,32" />
  </properties>
 </tile>
 <tile id="386">
  <properties>
   <property name="drawn" value="2,10,48,30" />
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="drawn" value="2,12,48,26" />
  </properties>
 </tile>
 <tile id="388">
  <properties>
   <property name="drawn" value="6,6,44,42" />
  </properties>
 </tile>
 <tile id="389">
  <properties>
   <property name="drawn" value="0,8,52,36" />
  </properties>
 </tile>
</tileset>
